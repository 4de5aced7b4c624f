#include "common/system/pictures.h"

// GDI+ needs the COM types before it.
// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
#include <shlwapi.h>

#include <span>

#include "common/system/com_reference.h"
#include "common/system/files.h"

namespace orvelta {
namespace {

// A gigabyte of pixels. A few bytes of header can claim far more.
constexpr std::uint64_t kMostPixels = 256ULL * 1024 * 1024;

using StreamHandle = ComReference<IStream>;

// Given the file itself, GDI+ locks it, and may go on doing so after it has failed to decode it.
StreamHandle ReadIntoStream(const std::wstring& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return {};
    }
    return StreamHandle(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes->data()), static_cast<UINT>(bytes->size())));
}

// The colours are premultiplied, so what is missing to full opacity is the share of the white behind them.
void PutOnWhite(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        const auto white = static_cast<BYTE>(255 - pixel.rgbReserved);
        pixel.rgbBlue += white;
        pixel.rgbGreen += white;
        pixel.rgbRed += white;
        pixel.rgbReserved = 255;
    }
}

BitmapHandle Decode(Gdiplus::Bitmap& image) {
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(image.GetWidth()) * image.GetHeight();
    if (pixelCount == 0 || pixelCount > kMostPixels) {
        return {};
    }
    const Gdiplus::Rect whole(0, 0, static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
    const BITMAPINFO format{{
        .biSize = sizeof(BITMAPINFOHEADER),
        .biWidth = whole.Width,
        .biHeight = -whole.Height,
        .biPlanes = 1,
        .biBitCount = 32,
    }};
    Gdiplus::BitmapData pixels{
        .Width = image.GetWidth(),
        .Height = image.GetHeight(),
        .Stride = whole.Width * static_cast<int>(sizeof(RGBQUAD)),
        .PixelFormat = PixelFormat32bppPARGB,
    };
    BitmapHandle bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels.Scan0, nullptr, 0));
    constexpr UINT kIntoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (!bitmap || image.LockBits(&whole, kIntoOurBuffer, pixels.PixelFormat, &pixels) != Gdiplus::Ok) {
        return {};
    }
    PutOnWhite({static_cast<RGBQUAD*>(pixels.Scan0), static_cast<size_t>(pixelCount)});
    image.UnlockBits(&pixels);
    return bitmap;
}

}  // namespace

GdiplusSession::GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession() {
    if (started_) {
        Gdiplus::GdiplusShutdown(token_);
    }
}

ImageSize ReadImageSize(const std::wstring& path) {
    return ParseImageSize(ReadFileBytes(path).value_or(""));
}

BitmapHandle LoadPicture(const std::wstring& path) {
    const StreamHandle stream = ReadIntoStream(path);
    const GdiplusSession session;
    if (!stream || !session) {
        return {};
    }
    Gdiplus::Bitmap image(stream.Get());
    return image.GetLastStatus() == Gdiplus::Ok ? Decode(image) : BitmapHandle();
}

}  // namespace orvelta
