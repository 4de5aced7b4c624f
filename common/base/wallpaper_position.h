#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/base/image_size.h"

namespace orvelta {

enum class WallpaperPosition { Stretch, Center, Tile };

// The keyword that an item stores: "Stretch", "Center" or "Tile".
std::wstring FormatWallpaperPosition(WallpaperPosition position);
[[nodiscard]] std::optional<WallpaperPosition> ParseWallpaperPosition(std::wstring_view keyword);

// Half of a width or height; an exact half goes to the even neighbour.
int HalfSize(int pixels);

// Small pictures are tiled, those with the shape of a screen stretched, and all others centred.
WallpaperPosition ChooseWallpaperPosition(const ImageSize& size);

}  // namespace orvelta
