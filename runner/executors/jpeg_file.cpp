#include "runner/executors/jpeg_file.h"

#include <algorithm>
#include <new>
#include <vector>

#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/pictures.h"
#include "common/ui/message_box.h"

// The GDI+ encoder is not used because some of its implementations ignore the quality.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace orvelta::runner {
namespace {

bool Fail(const wchar_t* reason) {
    ui::ShowCenteredBox(reason, MB_OK, L"Error encountered!");
    return false;
}

// From the top row down, and with red first as the encoder wants it. Empty after a failure.
std::vector<RGBQUAD> ReadPixels(HBITMAP bitmap, SIZE size) {
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx) * size.cy);
    BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = size.cx,
                       .biHeight = -size.cy,
                       .biPlanes = 1,
                       .biBitCount = 32}};
    const ScreenDcHandle screen(GetDC(nullptr));
    if (!GetDIBits(screen.Get(), bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS)) {
        return {};
    }
    for (RGBQUAD& pixel : pixels) {
        std::swap(pixel.rgbBlue, pixel.rgbRed);
    }
    return pixels;
}

void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

}  // namespace

bool ConvertBmpToJpg(const std::wstring& bitmapPath, const std::wstring& jpegPath, int quality) try {
    if (ReadImageSize(bitmapPath).type == ImageType::Unknown) {
        return Fail(L"Cannot find file");
    }
    const BitmapHandle bitmap = LoadPicture(bitmapPath);
    const SIZE size = GetBitmapSize(bitmap.Get());
    const std::vector<RGBQUAD> pixels = ReadPixels(bitmap.Get(), size);
    if (pixels.empty()) {
        return Fail(L"Cannot load file");
    }
    std::string jpeg;
    return stbi_write_jpg_to_func(Append, &jpeg, size.cx, size.cy, sizeof(RGBQUAD), pixels.data(),
                                  std::clamp(quality, 1, 100)) &&
           WriteFileBytes(jpegPath, jpeg);
} catch (const std::bad_alloc&) {
    return Fail(L"Not enough memory");
}

}  // namespace orvelta::runner
