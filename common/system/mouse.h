#pragma once

// Synthetic mouse input. Windows drops it without notice when the target program is more privileged.
namespace orvelta {

// To a pixel of the screen.
void MoveMouse(int x, int y);

// At the cursor.
void LeftClick();
void RightClick();

// The coordinates run from 0 to 65535 across the primary screen.
void LeftClickAt(int x, int y);

}  // namespace orvelta
