#include "editor/window/macro_menus.h"

#include "common/base/paths.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/ui/popup_menu.h"

namespace orvelta::editor {
namespace {

// An empty caption hides its entry.
void ShowEntries(CommandBars& bars, std::wstring_view family, TextList captions, size_t entries) {
    captions.resize(entries);
    for (size_t number = 0; number < entries; ++number) {
        const std::wstring key = NumberedKey(family, number);
        bars.SetCaption(key, ui::EscapeAmpersands(captions[number]));
        bars.SetVisible(key, !captions[number].empty());
    }
}

}  // namespace

void UpdateMRUMenu(CommandBars& bars, const TextList& names) {
    TextList captions;
    for (const std::wstring& name : names) {
        captions.push_back(name.empty() ? L"" : MacroCaption(name));
    }
    ShowEntries(bars, kRecentEntry, std::move(captions), kRecentListLength);
    bars.SetVisible(L"MRU:SEP", !names.empty());
}

void UpdateFavoritesMenu(CommandBars& bars, std::span<const Favorite> favorites) {
    TextList captions;
    for (const Favorite& favorite : favorites) {
        const std::wstring file = ExtractFileName(favorite.path);
        captions.push_back(file.empty() ? MacroCaption(favorite.name) : file);
    }
    ShowEntries(bars, kFavoriteEntry, std::move(captions), kFavoriteSlots);
}

}  // namespace orvelta::editor
