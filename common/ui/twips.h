#pragma once

#include <windows.h>

// Windows and controls are placed in twips: 1440 to the inch, which is 15 to the pixel at 96 dpi.
namespace orvelta::ui {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }

    bool operator==(const Bounds&) const = default;
};

int ToPixels(int twips);
int ToTwips(int pixels);

RECT ToPixels(const Bounds& bounds);
Bounds ToTwips(const RECT& rect);

}  // namespace orvelta::ui
