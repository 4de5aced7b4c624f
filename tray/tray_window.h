#pragma once

#include <list>
#include <string>

#include "common/base/text.h"
#include "common/ui/hot_key.h"
#include "common/ui/resident_form.h"
#include "common/ui/timer.h"
#include "tray/favorite_slots.h"

namespace orvelta::tray {

// The tray launcher's window. It reads the store once: whoever changes a favourite restarts the program.
class Menu : public ui::ResidentForm {
public:
    Menu();

private:
    void LoadMacros();
    void LoadMRU();
    void AddHotKey(int id, UINT modifier, UINT virtualKey);
    void OnTrayHotKey(int id);

    ui::Menu IconMenu() override;
    ui::Menu BuildFavoritesMenu();
    ui::Menu RefreshRecentMenu();

    // The action of an entry that starts something, after which the launcher goes back to sleep.
    ui::Action ThenReload(ui::Action launch);

    void RunFavorite(const std::wstring& path);
    void ReportIfNotRun(std::wstring_view caption, DWORD error);
    void StartInstalled(const wchar_t* program);
    void OnEditorDelayPassed();

    void OnClosed() override;

    FavoriteSlots favorites_;
    TextList recentMacros_;
    std::list<ui::HotKey> hotKeys_;
    ui::Timer editorTimer_{*this, [this] { OnEditorDelayPassed(); }};
};

}  // namespace orvelta::tray
