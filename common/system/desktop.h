#pragma once

#include <windows.h>

namespace orvelta {

// The primary screen less the task bar, in pixels.
RECT GetWorkArea();

// Moves a top-level window up until its bottom edge is inside the work area, but never above its top.
void KeepAboveTaskBar(HWND window);

// The colour behind the wallpaper, for a caller that keeps it and restores it later.
COLORREF GetDesktopColor();
[[nodiscard]] bool SetDesktopColor(COLORREF color);

}  // namespace orvelta
