#pragma once

#include "common/ui/side_panel_dialog.h"

namespace orvelta::editor {

// The usual places of controls that stand one below the other. Each takes the top edge, in twips.
struct Places {
    int left;
    int width;

    constexpr ui::Bounds Label(int top, int lines = 1) const { return {left, top, width, lines * 195 + 45}; }
    constexpr ui::Bounds Box(int top) const { return {left, top, width, ui::kBoxHeight}; }
    constexpr ui::Bounds Area(int top, int height) const { return {left, top, width, height}; }

    // A button, and the box that it fills.
    constexpr ui::Bounds Button(int top) const { return {left, top, ui::kButtonWidth, ui::kButtonHeight}; }
    constexpr ui::Bounds BoxBeside(int top) const { return {left + 1200, top, width - 1200, ui::kBoxHeight}; }

    // Something narrower, such as a check box or a drop-down list, `indent` from the left.
    constexpr ui::Bounds Item(int top, int indent, int itemWidth, int height = ui::kLineHeight) const {
        return {left + indent, top, itemWidth, height};
    }
};

// Beside the side panel, and inside a panel that stands there.
inline constexpr Places kInDialog{ui::SidePanelDialog::kLeft, ui::SidePanelDialog::kWidth};
inline constexpr Places kInPanel{0, ui::SidePanelDialog::kWidth};

// In an editor that begins with a list of choices and the delay: where the inputs of each choice go.
inline constexpr ui::Bounds kChoicePanelPlace = kInDialog.Area(1620, 3165);

}  // namespace orvelta::editor
