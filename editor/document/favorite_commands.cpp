#include "editor/document/favorite_commands.h"

#include <tuple>

#include "common/base/text_list.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/store/stored_macro.h"
#include "common/system/tray_launcher.h"

namespace orvelta::editor {
namespace {

void AnnounceAndRestartTray(const std::wstring& news, TrayStart start, Prompts& prompts) {
    const bool trayWasOn = ReadSetting(Setting::Tray) == keyword::kOn;
    std::ignore = CloseTrayLauncher();
    prompts.Inform(news);
    if (trayWasOn) {
        std::ignore = StartTrayLauncher(start);
    }
}

}  // namespace

bool CheckCanAddFavorite(const Workspace& workspace, Prompts& prompts) {
    const std::wstring& name = workspace.MacroName();
    TextList refusals;
    if (StoredMacro(name).ReadFlag(MacroValue::Favorite)) {
        refusals.push_back(Quoted(MacroCaption(name)) + L" already is a favorite item!");
    }
    if (workspace.IsScratch()) {
        refusals.push_back(Concat(L"Save ", Quoted(kScratchMacro), L" before adding to Favorites."));
    }
    // Beyond twenty, the tray launcher would give the new favourite no hot key.
    if (const std::vector<Favorite> favorites = ReadFavorites();
        favorites.size() >= kFavoriteSlots || FreeHotKeys(favorites).empty()) {
        refusals.emplace_back(L"You already have twenty favorite macros.");
    }
    for (const std::wstring& refusal : refusals) {
        prompts.Inform(refusal);
    }
    return refusals.empty();
}

// Another window may have taken the key, or erased the macro, while the dialog was open.
bool AddToFavorites(const std::wstring& hotKey, MacroHost& host, Prompts& prompts) {
    const std::wstring file = Quoted(MacroCaption(host.MacroName()));
    if (!FindListItem(FreeHotKeys(ReadFavorites()), hotKey, Match::Exact)) {
        prompts.Inform(hotKey +
                       L" is already the hot key of another favorite. Please, select another hot key!");
        return false;
    }
    if (!StoredMacro(host.MacroName()).Exists() || !AddFavorite(host.MacroName(), hotKey)) {
        prompts.ReportFailure(file + L" could not be added to favorites!");
        return false;
    }
    host.LoadFavorites();
    host.GoMRUSave();
    AnnounceAndRestartTray(file + L" was successfully added to favorites.", TrayStart::Always, prompts);
    host.GoUpdateExBar();
    return true;
}

void RemoveFromFavorites(Workspace& workspace, Prompts& prompts) {
    const StoredMacro macro(workspace.MacroName());
    const std::wstring file = Quoted(MacroCaption(macro.Name()));
    if (!macro.ReadFlag(MacroValue::Favorite)) {
        prompts.Inform(file + L" is not a favorite item.");
        return;
    }
    if (!prompts.Ask(Concat(L"Remove ", file, L" from Favorites?"))) {
        return;
    }
    const bool removed = RemoveFavorite(macro.Name());
    workspace.GoUpdateExBar();
    workspace.LoadFavorites();
    if (!removed) {
        prompts.ReportFailure(file + L" could not be removed from Favorites!");
        return;
    }
    AnnounceAndRestartTray(file + L" removed from Favorites.", TrayStart::UnlessRunning, prompts);
}

}  // namespace orvelta::editor
