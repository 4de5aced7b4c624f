#pragma once

#include <string_view>
#include <vector>

#include "common/ui/window.h"

// Moves and stretches the controls of a sizable form by the letters in their tags.
namespace orvelta::ui {

enum Anchor : unsigned {
    kKeepLeft = 0x01,     // L
    kKeepRight = 0x02,    // R; H is L and R
    kKeepTop = 0x04,      // T
    kKeepBottom = 0x08,   // B; V is T and B, and F is all four
    kScaleLeft = 0x10,    // X
    kScaleTop = 0x20,     // Y
    kScaleWidth = 0x40,   // W
    kScaleHeight = 0x80,  // D
};

// Only those capitals count, so a tag can be a word such as "varFull". N drops the letters before it.
unsigned ParseAnchorTag(std::wstring_view tag);

// A control's place at design time. The right and bottom indents are measured against the form's outer size.
struct clsControl {
    Window* ctrl;
    unsigned style;
    int LeftIndent;
    int TopIndent;
    int RightIndent;
    int BottomIndent;
    int Width;
    int Height;
};

class clsLayout {
public:
    // Takes the present sizes as the design: call it before anything has moved.
    void SetLayout(Window& form);

    // A form that is smaller than designed is laid out as designed.
    void RedrawLayout() const;

private:
    void AddLayoutControl(Window& control, unsigned style);

    Window* form_ = nullptr;
    Bounds design_;
    std::vector<clsControl> controls_;
};

}  // namespace orvelta::ui
