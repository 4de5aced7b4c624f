#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/base/text.h"

namespace orvelta {

// There is one slot per hot key: Ctrl+F1 to Ctrl+F10, then Shift+F1 to Shift+F10.
inline constexpr int kFavoriteSlots = 20;

struct FavoriteHotKey {
    std::wstring text;  // as stored and shown
    UINT modifier;
    UINT virtualKey;
};

FavoriteHotKey HotKeyOfSlot(int slot);

// Compares exactly.
[[nodiscard]] std::optional<int> SlotOfHotKey(std::wstring_view text);

struct Favorite {
    std::wstring name;
    std::wstring path;
    std::wstring hotKey;
};

// In the order of the macros' names.
std::vector<Favorite> ReadFavorites();

// In slot order. A hot key stored in other letter case still counts as taken.
TextList FreeHotKeys(std::span<const Favorite> favorites);

[[nodiscard]] bool AddFavorite(const std::wstring& name, const std::wstring& hotKey);
[[nodiscard]] bool RemoveFavorite(const std::wstring& name);

}  // namespace orvelta
