#include "common/system/wallpaper.h"

#include <windows.h>

#include <shlobj.h>

#include "common/base/paths.h"
#include "common/system/bitmaps.h"
#include "common/system/pictures.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"

namespace orvelta {
namespace {

// The path of the copy; empty when no folder took it.
std::wstring SaveWallpaperFile(HBITMAP picture) {
    for (const std::wstring& folder : {GetWindowsFolder(), GetSpecialFolder(CSIDL_LOCAL_APPDATA)}) {
        std::wstring path = AddBackslash(folder) + L"OV Wallpaper.bmp";
        if (!folder.empty() && SaveBitmapFile(picture, path)) {
            return path;
        }
    }
    return {};
}

bool WritePosition(WallpaperPosition position) {
    return WriteRegStrings(HKEY_CURRENT_USER, L"Control Panel\\Desktop",
                           {{L"WallpaperStyle", position == WallpaperPosition::Stretch ? L"2" : L"0"},
                            {L"TileWallpaper", position == WallpaperPosition::Tile ? L"1" : L"0"}});
}

}  // namespace

bool SetWallpaper(const std::wstring& picturePath, std::optional<WallpaperPosition> position) {
    const BitmapHandle picture = LoadPicture(picturePath);
    std::wstring file = picture ? SaveWallpaperFile(picture.Get()) : L"";
    if (file.empty()) {
        return false;
    }
    // Windows reads the position at the moment when the wallpaper is set.
    const bool positioned = !position || WritePosition(*position);
    return SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, file.data(),
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) &&
           positioned;
}

}  // namespace orvelta
