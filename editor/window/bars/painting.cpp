#include "editor/window/bars/painting.h"

#include <algorithm>
#include <span>
#include <vector>

#include "common/ui/twips.h"

namespace orvelta::editor {
namespace {

using RegionHandle = UniqueHandle<HRGN, DeleteObject>;

// Undoes every selection and clipping made during its life.
class DcState {
public:
    explicit DcState(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    DcState(const DcState&) = delete;
    DcState& operator=(const DcState&) = delete;
    ~DcState() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

// An off-screen bitmap that stands in for one rectangle of a window.
class Canvas {
public:
    explicit Canvas(const RECT& rect) : rect_(rect) {
        const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                                 .biWidth = Width(),
                                 .biHeight = Height(),
                                 .biPlanes = 1,
                                 .biBitCount = 32}};
        bitmap_.Reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits_, nullptr, 0));
        SelectObject(Dc(), bitmap_.Get());
        SetWindowOrgEx(Dc(), rect.left, rect.top, nullptr);
    }

    HDC Dc() const { return dc_.Get(); }

    std::span<RGBQUAD> Pixels() const {
        GdiFlush();
        return {static_cast<RGBQUAD*>(bits_), bitmap_ ? static_cast<size_t>(Width()) * Height() : 0};
    }

    void CopyFrom(HDC source) const { Copy(Dc(), source); }
    void CopyTo(HDC target) const { Copy(target, Dc()); }

private:
    int Width() const { return rect_.right - rect_.left; }
    int Height() const { return rect_.bottom - rect_.top; }

    void Copy(HDC target, HDC source) const {
        BitBlt(target, rect_.left, rect_.top, Width(), Height(), source, rect_.left, rect_.top, SRCCOPY);
    }

    RECT rect_;
    void* bits_ = nullptr;
    // Before the context, which must let go of it first.
    BitmapHandle bitmap_;
    MemoryDcHandle dc_{CreateCompatibleDC(nullptr)};
};

HIMAGELIST SharedSmallImages() {
    static const ImageListHandle images = LoadSmallImages();
    return images.Get();
}

RECT Centered(const RECT& cell, int width, int height) {
    const LONG left = cell.left + (cell.right - cell.left - width) / 2;
    const LONG top = cell.top + (cell.bottom - cell.top - height) / 2;
    return {left, top, left + width, top + height};
}

void DrawFromList(HDC dc, const RECT& cell, HIMAGELIST list, int index, int size) {
    const RECT place = Centered(cell, size, size);
    ImageList_Draw(list, index, dc, place.left, place.top, ILD_TRANSPARENT);
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color) {
    const auto wide = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, wide(GetRValue(color)), wide(GetGValue(color)), wide(GetBValue(color)), 0};
}

void FillGradient(HDC dc, const RECT& rect, const Shade& shade, ULONG direction) {
    TRIVERTEX corners[] = {Vertex(rect.left, rect.top, shade.from),
                           Vertex(rect.right, rect.bottom, shade.to)};
    GRADIENT_RECT mesh{0, 1};
    GdiGradientFill(dc, corners, std::size(corners), &mesh, 1, direction);
}

void ClipToRounded(HDC dc, RECT rect, int radius) {
    // Regions are in device units, and a rounded one leaves out one more row and column than a plain one.
    LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
    const RegionHandle region(
        CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, 2 * radius, 2 * radius));
    ExtSelectClipRgn(dc, region.Get(), RGN_AND);
}

int Brightness(RGBQUAD pixel) {
    return (30 * pixel.rgbRed + 59 * pixel.rgbGreen + 11 * pixel.rgbBlue) / 100;
}

}  // namespace

int Scaled(int pixels) {
    constexpr int kTwipsPerPixel = 15;
    return ui::ToPixels(pixels * kTwipsPerPixel);
}

RECT Inset(RECT rect, int horizontal, int vertical) {
    InflateRect(&rect, -horizontal, -vertical);
    return rect;
}

bool IsHighContrast() {
    HIGHCONTRASTW setting{.cbSize = sizeof(HIGHCONTRASTW)};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillDownward(HDC dc, const RECT& rect, const Shade& shade) {
    FillGradient(dc, rect, shade, GRADIENT_FILL_RECT_V);
}

void FillRightward(HDC dc, const RECT& rect, const Shade& shade) {
    FillGradient(dc, rect, shade, GRADIENT_FILL_RECT_H);
}

void DrawHighlight(HDC dc, const RECT& rect, const Highlight& highlight) {
    const DcState state(dc);
    const RECT inside = Inset(rect, 1, 1);
    if (highlight.cornerRadius > 0) {
        ClipToRounded(dc, rect, highlight.cornerRadius);
    }
    FillSolid(dc, rect, highlight.frame);
    if (highlight.cornerRadius > 1) {
        ClipToRounded(dc, inside, highlight.cornerRadius - 1);
    }
    FillDownward(dc, inside, highlight.fill);
}

void DrawLine(HDC dc, RECT rect, const std::wstring& text, const ui::Font& font, COLORREF color,
              UINT format) {
    const DcState state(dc);
    SelectObject(dc, ui::GetFont(font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | format);
}

SIZE MeasureLine(const std::wstring& text, const ui::Font& font) {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), ui::GetFont(font));
    RECT rect{};
    DrawTextW(dc.Get(), text.c_str(), -1, &rect, DT_SINGLELINE | DT_CALCRECT);
    return {rect.right, rect.bottom};
}

void DrawImage(HDC dc, const RECT& cell, SmallImage image) {
    DrawFromList(dc, cell, SharedSmallImages(), static_cast<int>(image), kSmallImageSize);
}

void DrawImage(HDC dc, const RECT& cell, LargeImage image) {
    DrawFromList(dc, cell, SharedLargeImages(), static_cast<int>(image), kLargeImageSize);
}

// Keeps a part of the image's light and dark and none of its colour, so that it fades into any background.
void DrawDisabledImage(HDC dc, const RECT& cell, LargeImage image) {
    constexpr int kStrengthPercent = 45;
    const Canvas canvas(cell);
    canvas.CopyFrom(dc);
    const std::vector<RGBQUAD> background(canvas.Pixels().begin(), canvas.Pixels().end());
    DrawImage(canvas.Dc(), cell, image);
    for (auto behind = background.begin(); RGBQUAD & pixel : canvas.Pixels()) {
        const int change = (Brightness(pixel) - Brightness(*behind)) * kStrengthPercent / 100;
        const auto changed = [change](BYTE channel) {
            return static_cast<BYTE>(std::clamp(channel + change, 0, 255));
        };
        pixel = {changed(behind->rgbBlue), changed(behind->rgbGreen), changed(behind->rgbRed), 0};
        ++behind;
    }
    canvas.CopyTo(dc);
}

void DrawDownArrow(HDC dc, const RECT& cell, COLORREF color) {
    const int rows = Scaled(3);
    const RECT place = Centered(cell, 2 * rows - 1, rows);
    for (int row = 0; row < rows; ++row) {
        FillSolid(dc, {place.left + row, place.top + row, place.right - row, place.top + row + 1}, color);
    }
}

void DrawRightArrow(HDC dc, const RECT& cell, COLORREF color) {
    const int columns = Scaled(4);
    const RECT place = Centered(cell, columns, 2 * columns - 1);
    for (int column = 0; column < columns; ++column) {
        const LONG left = place.left + column;
        FillSolid(dc, {left, place.top + column, left + 1, place.bottom - column}, color);
    }
}

void DrawCheckMark(HDC dc, const RECT& cell, COLORREF color) {
    const int size = Scaled(8);
    const int stroke = Scaled(3);
    const int lowestColumn = size - stroke - (size - stroke + 1) / 2;
    const RECT place = Centered(cell, size, size);
    for (int column = 0; column < size; ++column) {
        const LONG bottom = place.bottom - std::abs(column - lowestColumn);
        FillSolid(dc, {place.left + column, bottom - stroke, place.left + column + 1, bottom}, color);
    }
}

void DrawBullet(HDC dc, const RECT& cell, COLORREF color) {
    const int size = Scaled(6);
    DrawHighlight(dc, Centered(cell, size, size),
                  {.fill = {color}, .frame = color, .cornerRadius = size / 2});
}

void PaintBuffered(HDC target, const RECT& rect, const std::function<void(HDC)>& paint) {
    const Canvas canvas(rect);
    paint(canvas.Dc());
    canvas.CopyTo(target);
}

HIMAGELIST SharedLargeImages() {
    static const ImageListHandle images = LoadLargeImages();
    return images.Get();
}

}  // namespace orvelta::editor
