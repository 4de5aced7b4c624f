#include "common/store/favorites.h"

#include "common/base/text_list.h"
#include "common/store/stored_macro.h"

namespace orvelta {

FavoriteHotKey HotKeyOfSlot(int slot) {
    constexpr int kKeysPerModifier = 10;
    const bool control = slot < kKeysPerModifier;
    const auto key = static_cast<UINT>(slot % kKeysPerModifier);
    return {.text = Concat(control ? L"Ctrl+F" : L"Shift+F", std::to_wstring(key + 1)),
            .modifier = static_cast<UINT>(control ? MOD_CONTROL : MOD_SHIFT),
            .virtualKey = VK_F1 + key};
}

std::optional<int> SlotOfHotKey(std::wstring_view text) {
    for (int slot = 0; slot < kFavoriteSlots; ++slot) {
        if (HotKeyOfSlot(slot).text == text) {
            return slot;
        }
    }
    return std::nullopt;
}

std::vector<Favorite> ReadFavorites() {
    std::vector<Favorite> favorites;
    for (const std::wstring& name : ListMacroNames()) {
        const StoredMacro macro(name);
        if (macro.ReadFlag(MacroValue::Favorite)) {
            favorites.push_back({name, macro.Read(MacroValue::Path), macro.Read(MacroValue::HotKey)});
        }
    }
    return favorites;
}

TextList FreeHotKeys(std::span<const Favorite> favorites) {
    TextList keys;
    for (int slot = 0; slot < kFavoriteSlots; ++slot) {
        keys.push_back(HotKeyOfSlot(slot).text);
    }
    for (const Favorite& favorite : favorites) {
        RemoveListItems(keys, favorite.hotKey);
    }
    return keys;
}

bool AddFavorite(const std::wstring& name, const std::wstring& hotKey) {
    const StoredMacro macro(name);
    return macro.WriteFlag(MacroValue::Favorite, true) && macro.Write(MacroValue::HotKey, hotKey);
}

bool RemoveFavorite(const std::wstring& name) {
    const StoredMacro macro(name);
    return macro.Delete(MacroValue::HotKey) && macro.Delete(MacroValue::Favorite);
}

}  // namespace orvelta
