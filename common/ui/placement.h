#pragma once

#include <windows.h>

namespace orvelta::ui {

enum class PlacementMode { CenterOfWorkArea, CenterOfReference, ReferenceCorner, BesideCursor };

// Everything on the screen that a placement depends on, in pixels.
struct Surroundings {
    RECT workArea{};
    RECT reference{};
    POINT cursor{};
};

// Where a window of this size goes. The result is kept inside the work area as far as it fits.
POINT ComputeWindowPosition(SIZE size, const Surroundings& surroundings, PlacementMode mode, int offset = 0);

// Moves the window there. Without a reference window the reference rectangle is all zeros.
void PlaceWindow(HWND window, HWND reference, PlacementMode mode, int offset = 0);

// That of the screen which shows the most of the window, or which is nearest to it.
RECT WorkAreaOf(HWND window);

// Moves the window, as little as it takes, into the work area of its screen, as far as it fits.
void KeepInWorkArea(HWND window);

// Centres the form over the reference, or without one on the screen, but never left of or above the screen,
// nor past the right or bottom edge of the work area.
void CenterForm(HWND form, HWND reference);

}  // namespace orvelta::ui
