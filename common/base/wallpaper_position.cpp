#include "common/base/wallpaper_position.h"

#include <iterator>

namespace orvelta {
namespace {

// In the order of the enumerators.
constexpr const wchar_t* kKeywords[] = {L"Stretch", L"Center", L"Tile"};

}  // namespace

std::wstring FormatWallpaperPosition(WallpaperPosition position) {
    return kKeywords[static_cast<size_t>(position)];
}

std::optional<WallpaperPosition> ParseWallpaperPosition(std::wstring_view keyword) {
    for (size_t index = 0; index < std::size(kKeywords); ++index) {
        if (keyword == kKeywords[index]) {
            return static_cast<WallpaperPosition>(index);
        }
    }
    return std::nullopt;
}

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
