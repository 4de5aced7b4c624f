#pragma once

#include <windows.h>

namespace orvelta::ui {

// A variant of the product's one typeface, Tahoma.
struct Font {
    double points = 8.25;
    bool bold = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

// The handle is shared and lives as long as the program.
HFONT GetFont(const Font& font = {});

}  // namespace orvelta::ui
