#include "tray/tray_window.h"

#include <algorithm>
#include <tuple>

#include "common/base/paths.h"
#include "common/store/keywords.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/macro_start.h"
#include "common/system/shell.h"
#include "common/system/tray_launcher.h"
#include "common/ui/com_apartment.h"
#include "common/ui/message_box.h"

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
        RunFavorite(favorites_.at(id));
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
                        ThenReload([this, file = path] { RunFavorite(file); })});
    }
    return menu;
}

ui::Menu Menu::RefreshRecentMenu() {
    ui::Menu menu;
    for (const std::wstring& name : recentMacros_) {
        menu.push_back({ui::EscapeAmpersands(MacroCaption(name)), ThenReload([this, name] {
                            ReportIfNotRun(MacroCaption(name), StartMacroByName(name));
                        })});
    }
    return menu;
}

ui::Action Menu::ThenReload(ui::Action launch) {
    return [this, launch = std::move(launch)] {
        launch();
        ui::ReloadForm(*this);
    };
}

// A stored path may have been set to anything, and only a macro file starts a macro.
void Menu::RunFavorite(const std::wstring& path) {
    const std::wstring caption = ExtractFileName(path);
    if (!IsPointerPath(path)) {
        ui::ShowError(Concat(Quoted(caption), L" could not be run.", kLineBreak, Quoted(path),
                             L" is not a macro file."));
        return;
    }
    const ui::ComApartment apartment;
    ReportIfNotRun(caption, StartMacroFile(path, Handle()));
}

// The keys stay live while the box is open: each press that starts nothing has a box of its own.
void Menu::ReportIfNotRun(std::wstring_view caption, DWORD error) {
    if (error != ERROR_SUCCESS) {
        ui::ShowError(RunFailureMessage(caption, error));
    }
}

void Menu::StartInstalled(const wchar_t* program) {
    const ui::ComApartment apartment;
    std::ignore = ShellOpen(InstalledFile(program), {}, GetInstallFolder(), SW_SHOWNORMAL, Handle());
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
