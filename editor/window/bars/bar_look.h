#pragma once

#include <string_view>

#include "editor/window/bars/painting.h"

namespace orvelta::editor {

// Numbered as the entries "STYLE:0" to "STYLE:3" and as the stored setting.
enum class BarStyle { Flat, Sky, Navy, System };

// Anything but "1", "2" and "3" is the first style.
BarStyle ParseBarStyle(std::wstring_view stored);

struct ToolBarLook {
    Shade face;
    COLORREF edge;
    COLORREF separator;
    COLORREF arrow;
    COLORREF hotArrow;
    Highlight hot;
    Highlight pressed;
};

struct MenuLook {
    COLORREF face;
    // The strip behind the images.
    Shade gutter;
    COLORREF separator;
    COLORREF text;
    COLORREF hotText;
    Highlight hot;
    Highlight checked;
};

struct BarLook {
    ToolBarLook toolBar;
    MenuLook menu;
};

// Ask again for each painting: some colours are the system's, which can change.
BarLook LookOf(BarStyle style);

}  // namespace orvelta::editor
