#pragma once

#include <windows.h>

#include <optional>

// Synthetic mouse input. Windows drops it without notice when the target program is more privileged.
namespace orvelta {

// To a pixel of the screen.
void MoveMouse(int x, int y);

// At the cursor, or at a pixel of the screen. A caller that means a certain place names it, even after
// MoveMouse: the cursor may have been moved again in between.
void LeftClick(std::optional<POINT> pixel = {});
void RightClick(std::optional<POINT> pixel = {});

// The coordinates run from 0 to 65535 across the primary screen.
void LeftClickAt(int x, int y);

}  // namespace orvelta
