#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/ui/fonts.h"
#include "editor/window/bars/images.h"

// What the command bars and the side panel paint with. All lengths are pixels.
namespace orvelta::editor {

struct Shade {
    COLORREF from = 0;
    COLORREF to = from;
};

// A framed, shaded box, such as the one behind a button that is pointed at.
struct Highlight {
    Shade fill;
    COLORREF frame = 0;
    int cornerRadius = 0;
};

// A length that is given for 96 dpi, at the screen's resolution.
int Scaled(int pixels);

RECT Inset(RECT rect, int horizontal, int vertical);

// In high contrast only the system's colours may be used.
bool IsHighContrast();

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
void FillDownward(HDC dc, const RECT& rect, const Shade& shade);
void FillRightward(HDC dc, const RECT& rect, const Shade& shade);
void DrawHighlight(HDC dc, const RECT& rect, const Highlight& highlight);

// One line, centred vertically; `format` adds DT_ flags.
void DrawLine(HDC dc, RECT rect, const std::wstring& text, const ui::Font& font, COLORREF color, UINT format);
SIZE MeasureLine(const std::wstring& text, const ui::Font& font);

// These centre their subject in the cell.
void DrawImage(HDC dc, const RECT& cell, SmallImage image);
void DrawImage(HDC dc, const RECT& cell, LargeImage image);
void DrawDisabledImage(HDC dc, const RECT& cell, LargeImage image);
void DrawDownArrow(HDC dc, const RECT& cell, COLORREF color);
void DrawRightArrow(HDC dc, const RECT& cell, COLORREF color);
void DrawCheckMark(HDC dc, const RECT& cell, COLORREF color);
void DrawBullet(HDC dc, const RECT& cell, COLORREF color);

// Paints off screen, in the target's coordinates, and shows the result at once so that nothing flickers.
void PaintBuffered(HDC target, const RECT& rect, const std::function<void(HDC)>& paint);

// Shared, and alive as long as the program.
HIMAGELIST SharedLargeImages();

}  // namespace orvelta::editor
