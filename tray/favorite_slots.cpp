#include "tray/favorite_slots.h"

#include <algorithm>

namespace orvelta::tray {

FavoriteSlots SelectFavorites(std::span<const Favorite> favorites) {
    FavoriteSlots slots;
    for (const Favorite& favorite : favorites.first(std::min<size_t>(favorites.size(), kFavoriteSlots))) {
        if (const std::optional<int> slot = SlotOfHotKey(favorite.hotKey)) {
            slots[*slot] = favorite.path;
        }
    }
    return slots;
}

}  // namespace orvelta::tray
