#pragma once

#include <optional>
#include <string>

#include "common/base/wallpaper_position.h"

namespace orvelta {

// Shows a copy of the picture, "OV Wallpaper.bmp" in the Windows folder or, where that refuses it, in the
// user's local application data. Without a position the desktop keeps the one it has.
// A picture that cannot be loaded or saved changes nothing.
[[nodiscard]] bool SetWallpaper(const std::wstring& picturePath, std::optional<WallpaperPosition> position);

}  // namespace orvelta
