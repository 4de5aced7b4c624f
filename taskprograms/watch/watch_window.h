#pragma once

#include "common/base/text.h"
#include "common/store/macro_item.h"
#include "common/ui/resident_form.h"
#include "common/ui/timer.h"
#include "taskprograms/watch/folder_watcher.h"

namespace orvelta::watch {

// Of the program's boxes.
inline constexpr wchar_t kTitle[] = L"ovsentry";

// Serves one "Watch" item: starts its target when a program runs, does not run, or a folder has changed.
class frmWatch : public ui::ResidentForm {
public:
    explicit frmWatch(MacroItem item);

private:
    bool WatchesFolder() const { return item_.command == keyword::kContentChanges; }
    bool KeepsWatching() const { return item_.wait != keyword::kNo; }
    bool ShowsBalloons() const { return item_.window != keyword::kUnused; }

    void StartWatching();
    void StopWatching();

    void RefreshProcessList();
    bool IsProcessConditionMet() const;
    void PollProcesses();

    void StartFolderWatch();
    void OnFolderChanged();

    // True when the watch goes on; otherwise the program is ending.
    [[nodiscard]] bool StartTarget();

    void ShowSettings();
    void Announce(const wchar_t* image, const std::wstring& text);

    ui::Menu IconMenu() override;
    void Pause();
    void Resume();
    void OnCloseRequest() override { QuitProgram(); }

    const MacroItem item_;
    bool paused_ = false;

    TextList processNames_;
    ui::Timer processTimer_{*this, [this] { PollProcesses(); }};

    cWatchForChanges folderWatcher_{*this};
    // While it runs, changes count as part of the one that started the target.
    ui::Timer burstTimer_{*this, [this] { burstTimer_.Stop(); }};
};

}  // namespace orvelta::watch
