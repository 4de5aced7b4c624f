#include "editor/window/bars/images.h"

#include <iterator>
#include <span>

namespace orvelta::editor {
namespace {

// In the order of the enumerations; editor/images.cmake embeds them.
constexpr const wchar_t* kSmallResources[] = {
    L"SMALL_NEW",
    L"SMALL_RUN",
    L"SMALL_HELP",
    L"SMALL_ABOUT",
    L"SMALL_EXIT",
    L"SMALL_START",
    L"SMALL_MAIN_APPLICATION",
    L"SMALL_CONSOLE",
    L"SMALL_END",
    L"SMALL_UNLOAD",
    L"SMALL_SERVICE",
    L"SMALL_EXPLORER",
    L"SMALL_SETTINGS",
    L"SMALL_ADD",
    L"SMALL_GAME_WIZARD",
    L"SMALL_STANDARD_WIZARD",
    L"SMALL_REMOVE",
    L"SMALL_KEYSTROKE",
    L"SMALL_MOUSE",
    L"SMALL_MANAGER",
    L"SMALL_FREE_WIZARD",
    L"SMALL_CAPTURE_WIZARD",
    L"SMALL_ACTIVATE",
    L"SMALL_WATCH",
};
static_assert(std::size(kSmallResources) == static_cast<size_t>(SmallImage::Watch) + 1);

constexpr const wchar_t* kLargeResources[] = {
    L"LARGE_NEW",       L"LARGE_OPEN",      L"LARGE_SAVE_AS", L"LARGE_DELETE",  L"LARGE_RUN",
    L"LARGE_FAVORITES", L"LARGE_TRAY",      L"LARGE_EXIT",    L"LARGE_WIZARDS", L"LARGE_ADD",
    L"LARGE_MANAGER",   L"LARGE_SCHEDULE",  L"LARGE_REMOVE",  L"LARGE_CANCEL",  L"LARGE_EDIT",
    L"LARGE_SAVE",      L"LARGE_MOVE_DOWN", L"LARGE_MOVE_UP",
};
static_assert(std::size(kLargeResources) == static_cast<size_t>(LargeImage::MoveUp) + 1);

// The colours or the mask of an icon in the middle of a cell, whose rest the raster operation fills.
BitmapHandle CenterInCell(HBITMAP source, SIZE cell, DWORD fill) {
    BITMAP format{};
    GetObjectW(source, sizeof format, &format);
    BitmapHandle centered(CreateBitmap(cell.cx, cell.cy, 1, format.bmBitsPixel, nullptr));
    const MemoryDcHandle from(CreateCompatibleDC(nullptr));
    const MemoryDcHandle to(CreateCompatibleDC(nullptr));
    SelectObject(from.Get(), source);
    SelectObject(to.Get(), centered.Get());
    PatBlt(to.Get(), 0, 0, cell.cx, cell.cy, fill);
    BitBlt(to.Get(), (cell.cx - format.bmWidth) / 2, (cell.cy - format.bmHeight) / 2, format.bmWidth,
           format.bmHeight, from.Get(), 0, 0, SRCCOPY);
    return centered;
}

ImageListHandle LoadImages(std::span<const wchar_t* const> resourceNames, int size) {
    ImageListHandle images(
        ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(resourceNames.size()), 0));
    for (const wchar_t* name : resourceNames) {
        const IconHandle icon(
            static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size, size, 0)));
        // Going on after a gap would put every later image on the wrong command.
        if (!AddCenteredIcon(images.Get(), icon)) {
            return {};
        }
    }
    return images;
}

}  // namespace

std::optional<int> AddCenteredIcon(HIMAGELIST images, const IconHandle& icon) {
    ICONINFO parts{};
    int width = 0;
    int height = 0;
    if (!icon || !ImageList_GetIconSize(images, &width, &height) || !GetIconInfo(icon.Get(), &parts)) {
        return std::nullopt;
    }
    const BitmapHandle colors(parts.hbmColor);
    const BitmapHandle mask(parts.hbmMask);
    const int index = ImageList_Add(images, CenterInCell(colors.Get(), {width, height}, BLACKNESS).Get(),
                                    CenterInCell(mask.Get(), {width, height}, WHITENESS).Get());
    return index < 0 ? std::nullopt : std::optional(index);
}

ImageListHandle LoadSmallImages() {
    return LoadImages(kSmallResources, kSmallImageSize);
}

ImageListHandle LoadLargeImages() {
    return LoadImages(kLargeResources, kLargeImageSize);
}

}  // namespace orvelta::editor
