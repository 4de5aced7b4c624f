#pragma once

#include "common/base/text.h"
#include "common/store/macro_item.h"
#include "common/ui/resident_form.h"
#include "common/ui/timer.h"

namespace orvelta::wallpaper {

// Of the program's boxes.
inline constexpr wchar_t kTitle[] = L"ovrotate";

// Serves one "Cycle" item: makes the pictures of its folder the wallpaper, one after another.
class Form1 : public ui::ResidentForm {
public:
    explicit Form1(MacroItem item);

private:
    void BuildPictureList();
    void ShuffleList();

    void StartInterval();
    void OnIntervalPassed();
    void ChangeNow();

    ui::Menu IconMenu() override;
    void Pause();
    void Resume();
    void OnCloseRequest() override { QuitProgram(); }

    const MacroItem item_;
    TextList pictures_;
    size_t nextPicture_ = 0;
    ui::Timer cycleTimer_{*this, [this] { OnIntervalPassed(); }};
};

}  // namespace orvelta::wallpaper
