#include "tray/tray_window.h"

#include <algorithm>
#include <tuple>

#include "common/base/paths.h"
#include "common/store/keywords.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/shell.h"
#include "common/system/tray_launcher.h"
#include "common/ui/com_apartment.h"

namespace orvelta::tray {
namespace {

// The ids below it are the favourites' slots.
constexpr int kEditorHotKey = kFavoriteSlots;

// Time for the user to let go of Ctrl.
constexpr std::chrono::seconds kEditorDelay(1);

}  // namespace

Menu::Menu() : ResidentForm(kTrayWindowTitle, kProductName) {
    SetHelpTopic(ui::HelpTopic::Tray);
    LoadMacros();
    LoadMRU();
    AddHotKey(kEditorHotKey, MOD_CONTROL, VK_F12);
    std::ignore = WriteSetting(Setting::Tray, keyword::kOn);

    Icon().onDoubleClick = ThenReload([this] { StartInstalled(kEditorProgram); });
    Icon().Add();
}

void Menu::LoadMacros() {
    favorites_ = SelectFavorites(ReadFavorites());
    for (const auto& [slot, path] : favorites_) {
        const FavoriteHotKey key = HotKeyOfSlot(slot);
        AddHotKey(slot, key.modifier, key.virtualKey);
    }
}

void Menu::LoadMRU() {
    recentMacros_ = ReadNameList(NameList::Recent);
    recentMacros_.resize(std::min(recentMacros_.size(), kRecentListLength));
    std::erase(recentMacros_, L"");
}

void Menu::AddHotKey(int id, UINT modifier, UINT virtualKey) {
    hotKeys_.emplace_back(*this, id, modifier, virtualKey, [this, id] { OnTrayHotKey(id); });
}

void Menu::OnTrayHotKey(int id) {
    if (id == kEditorHotKey) {
        editorTimer_.Start(kEditorDelay);
    } else {
        OpenFavorite(favorites_.at(id));
    }
}

ui::Menu Menu::IconMenu() {
    ui::Menu menu = BuildFavoritesMenu();
    if (!recentMacros_.empty()) {
        menu.insert(menu.end(), {{}, {.caption = L"Recent Macros", .subMenu = RefreshRecentMenu()}, {}});
    }
    const ui::Menu fixedEntries = {
        {L"Orvelta Settings...\tCtrl+F12", Icon().onDoubleClick},
        {L"Check for Update", [this] { StartInstalled(kUpdateProgram); }},
        {L"Help", [this] { ShowHelpTopic(); }},
        {},
        {L"&Exit", [this] { Close(); }},
    };
    menu.insert(menu.end(), fixedEntries.begin(), fixedEntries.end());
    return menu;
}

ui::Menu Menu::BuildFavoritesMenu() {
    ui::Menu menu;
    for (const auto& [slot, path] : favorites_) {
        menu.push_back({Concat(ui::EscapeAmpersands(ExtractFileName(path)), L'\t', HotKeyOfSlot(slot).text),
                        ThenReload([this, file = path] { OpenFavorite(file); })});
    }
    return menu;
}

ui::Menu Menu::RefreshRecentMenu() {
    ui::Menu menu;
    for (const std::wstring& name : recentMacros_) {
        menu.push_back({ui::EscapeAmpersands(MacroCaption(name)),
                        ThenReload([this, name] { Open(InstalledFile(kRunnerProgram), L'/' + name); })});
    }
    return menu;
}

ui::Action Menu::ThenReload(ui::Action launch) {
    return [this, launch = std::move(launch)] {
        launch();
        ui::ReloadForm(*this);
    };
}

void Menu::Open(const std::wstring& file, const std::wstring& parameters, const std::wstring& folder) {
    const ui::ComApartment apartment;
    std::ignore = ShellOpen(file, parameters, folder, SW_SHOWNORMAL, Handle());
}

// A stored path may have been set to anything, and only a macro file starts a macro.
void Menu::OpenFavorite(const std::wstring& path) {
    if (IsPointerPath(path)) {
        Open(path);
    }
}

void Menu::StartInstalled(const wchar_t* program) {
    Open(InstalledFile(program), {}, GetInstallFolder());
}

void Menu::OnEditorDelayPassed() {
    editorTimer_.Stop();
    StartInstalled(kEditorProgram);
}

void Menu::OnClosed() {
    for (ui::HotKey& key : hotKeys_) {
        key.Unregister();
    }
    ResidentForm::OnClosed();
    std::ignore = WriteSetting(Setting::Tray, keyword::kOff);
}

}  // namespace orvelta::tray
