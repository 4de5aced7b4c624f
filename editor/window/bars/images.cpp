#include "editor/window/bars/images.h"

#include <algorithm>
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

std::span<BYTE> ResourceBytes(const wchar_t* name, const wchar_t* type) {
    HRSRC resource = FindResourceW(nullptr, name, type);
    if (!resource) {
        return {};
    }
    return {static_cast<BYTE*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

// An icon's pixels follow its bitmap header, bottom row first. Empty unless it has this size and 32 bits.
std::span<const BYTE> IconPixels(const wchar_t* name, int size) {
    const std::span<BYTE> group = ResourceBytes(name, RT_GROUP_ICON);
    const int id = group.empty() ? 0 : LookupIconIdFromDirectoryEx(group.data(), TRUE, size, size, 0);
    const std::span<BYTE> image = ResourceBytes(MAKEINTRESOURCEW(id), RT_ICON);
    const size_t length = sizeof(RGBQUAD) * size * size;
    if (image.size() < sizeof(BITMAPINFOHEADER) + length) {
        return {};
    }
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    return header.biWidth == size && header.biBitCount == 32 ? image.subspan(sizeof header, length)
                                                             : std::span<BYTE>();
}

// As one strip, since making an icon of each image first would take a twentieth of the editor's start.
ImageListHandle LoadImages(std::span<const wchar_t* const> resourceNames, int size) {
    const int count = static_cast<int>(resourceNames.size());
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size * count, size, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const BitmapHandle strip(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const size_t rowLength = sizeof(RGBQUAD) * size;
    for (size_t index = 0; index < resourceNames.size(); ++index) {
        const std::span<const BYTE> pixels = IconPixels(resourceNames[index], size);
        if (!strip || pixels.empty()) {
            return {};
        }
        for (size_t row = 0; row * rowLength < pixels.size(); ++row) {
            std::ranges::copy(pixels.subspan(row * rowLength, rowLength),
                              static_cast<BYTE*>(bits) + (row * count + index) * rowLength);
        }
    }
    ImageListHandle images(ImageList_Create(size, size, ILC_COLOR32, count, 0));
    ImageList_Add(images.Get(), strip.Get(), nullptr);
    return images;
}

}  // namespace

ImageListHandle LoadSmallImages() {
    return LoadImages(kSmallResources, kSmallImageSize);
}

ImageListHandle LoadLargeImages() {
    return LoadImages(kLargeResources, kLargeImageSize);
}

}  // namespace orvelta::editor
