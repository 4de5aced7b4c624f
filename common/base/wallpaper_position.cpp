#include "common/base/wallpaper_position.h"

namespace orvelta {

int HalfSize(int pixels) {
    const int half = pixels / 2;
    return pixels % 2 == 0 ? half : half + half % 2;
}

WallpaperPosition ChooseWallpaperPosition(const ImageSize& size) {
    const int halfHeight = HalfSize(size.height);
    if (halfHeight >= 50 && halfHeight <= 150) {
        return WallpaperPosition::Tile;
    }
    const int excess = HalfSize(size.width) - halfHeight;
    const bool screenShaped = excess == 32 || excess == 64 || excess == 128;
    return screenShaped ? WallpaperPosition::Stretch : WallpaperPosition::Center;
}

}  // namespace orvelta
