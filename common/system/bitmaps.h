#pragma once

#include <windows.h>

#include <string>

// Pictures in memory. The bitmap handed to these routines must not be selected into a device context.
namespace orvelta {

// In pixels; zeros for a null bitmap.
SIZE GetBitmapSize(HBITMAP bitmap);

// The whole bitmap, stretched to fill the rectangle. Draws nothing for a null bitmap.
void DrawPicture(HDC dc, HBITMAP bitmap, const RECT& target);

// Writes a 24-bit .bmp file, which replaces an existing one only once it is complete.
[[nodiscard]] bool SaveBitmapFile(HBITMAP bitmap, const std::wstring& path);

}  // namespace orvelta
