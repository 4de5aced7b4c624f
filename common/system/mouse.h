#pragma once

#include <windows.h>

#include <optional>

// Synthetic mouse input. Windows drops it without notice when the target program is more privileged.
namespace orvelta {

// To the pixel of a screen nearest to the one given, within the area that the cursor is held to, and returns
// that pixel.
POINT MoveMouse(int x, int y);

// What decides where a press goes.
struct MouseState {
    POINT cursor{};
    HWND foreground = nullptr;
    // Of the foreground window's thread. A control holds the mouse from a press until its release and takes
    // every press and release meanwhile, wherever the cursor is.
    HWND capture = nullptr;

    bool operator==(const MouseState& other) const;
};

[[nodiscard]] MouseState ReadMouseState();

// At the cursor, or at a pixel of the screen. A caller that means a certain place names it, even after
// MoveMouse: the cursor may have been moved again in between.
void LeftClick(std::optional<POINT> pixel = {});
void RightClick(std::optional<POINT> pixel = {});

// The coordinates run from 0 to 65535 across the primary screen.
void LeftClickAt(int x, int y);

}  // namespace orvelta
