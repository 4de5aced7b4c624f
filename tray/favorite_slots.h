#pragma once

#include <map>
#include <span>
#include <string>

#include "common/store/favorites.h"

namespace orvelta::tray {

// The pointer path of each slot that is filled, by its number.
using FavoriteSlots = std::map<int, std::wstring>;

// Only the first twenty favourites count. One with an unknown hot key gets no slot, and of two with the same
// hot key the later one gets it.
FavoriteSlots SelectFavorites(std::span<const Favorite> favorites);

}  // namespace orvelta::tray
