#pragma once

#include "common/base/image_size.h"

namespace orvelta {

enum class WallpaperPosition { Stretch, Center, Tile };

// Half of a width or height; an exact half goes to the even neighbour.
int HalfSize(int pixels);

// Small pictures are tiled, those with the shape of a screen stretched, and all others centred.
WallpaperPosition ChooseWallpaperPosition(const ImageSize& size);

}  // namespace orvelta
