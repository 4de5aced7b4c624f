#include "common/system/bitmaps.h"

#include <algorithm>
#include <cstdint>

#include "common/base/unique_handle.h"
#include "common/system/pending_file.h"

namespace orvelta {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

template <typename Record>
std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Rows are padded to a multiple of four bytes.
size_t RowSize(LONG width) {
    return (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
}

// In bands, so that a large picture is not held twice.
bool WriteRows(PendingFile& file, HBITMAP bitmap, const BITMAPINFOHEADER& header) {
    constexpr int kRowsPerBand = 256;
    const ScreenDcHandle screen(GetDC(nullptr));
    std::string band;
    for (int first = 0; first < header.biHeight; first += kRowsPerBand) {
        const int rows = std::min<int>(kRowsPerBand, header.biHeight - first);
        band.resize(RowSize(header.biWidth) * rows);
        BITMAPINFO format{header};
        if (!GetDIBits(screen.Get(), bitmap, first, rows, band.data(), &format, DIB_RGB_COLORS) ||
            !file.Write(band)) {
            return false;
        }
    }
    return true;
}

}  // namespace

SIZE GetBitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void DrawPicture(HDC dc, HBITMAP bitmap, const RECT& target) {
    if (!bitmap) {
        return;
    }
    const SIZE size = GetBitmapSize(bitmap);
    const MemoryDcHandle source(CreateCompatibleDC(dc));
    const HGDIOBJ earlierBitmap = SelectObject(source.Get(), bitmap);
    const int earlierState = SaveDC(dc);
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);  // HALFTONE leaves the origin undefined.
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               source.Get(), 0, 0, size.cx, size.cy, SRCCOPY);
    RestoreDC(dc, earlierState);
    SelectObject(source.Get(), earlierBitmap);
}

bool SaveBitmapFile(HBITMAP bitmap, const std::wstring& path) {
    const SIZE size = GetBitmapSize(bitmap);
    const std::uint64_t pixelsSize = static_cast<std::uint64_t>(RowSize(size.cx)) * size.cy;
    if (pixelsSize == 0 || pixelsSize > MAXDWORD - kHeadersSize) {
        return false;
    }
    const BITMAPINFOHEADER header{
        .biSize = sizeof header,
        .biWidth = size.cx,
        .biHeight = size.cy,
        .biPlanes = 1,
        .biBitCount = 24,
        .biCompression = BI_RGB,
        .biSizeImage = static_cast<DWORD>(pixelsSize),
    };
    const BITMAPFILEHEADER fileHeader{
        .bfType = kBitmapSignature, .bfSize = kHeadersSize + header.biSizeImage, .bfOffBits = kHeadersSize};

    PendingFile file(path);
    return file.Write(BytesOf(fileHeader)) && file.Write(BytesOf(header)) &&
           WriteRows(file, bitmap, header) && file.Commit();
}

}  // namespace orvelta
