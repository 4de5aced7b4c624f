#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/window/bars/images.h"

namespace orvelta::editor {

enum class ButtonStyle {
    Normal,
    Separator,
    Split,   // its face is a click, its arrow opens its bar
    Check,   // a click toggles it
    Option,  // a click checks it and clears the others of its bar
};

// A menu entry or a tool-bar button. One button may stand in several bars.
struct CommandButton {
    std::wstring key;
    // With "&" before the access letter.
    std::wstring caption;
    std::optional<SmallImage> menuImage;
    std::optional<LargeImage> toolImage;
    // The letter that is pressed with Ctrl.
    wchar_t shortcut = 0;
    ButtonStyle style = ButtonStyle::Normal;
    // The key of its sub-menu or drop-down.
    std::wstring bar;
    std::wstring toolTip;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

struct CommandBar {
    std::wstring key;
    std::wstring title;
    std::vector<std::wstring> buttons;

    bool Holds(std::wstring_view button) const;
};

// The buttons and bars themselves, apart from how they are shown. Asking for an unknown key throws.
class CommandPool {
public:
    CommandPool(std::vector<CommandButton> buttons, std::vector<CommandBar> bars);

    CommandButton& Button(std::wstring_view key);
    const CommandButton& Button(std::wstring_view key) const;
    const CommandBar& Bar(std::wstring_view key) const;
    const std::vector<CommandBar>& Bars() const { return bars_; }

    // The number under which Windows knows a button. Null for a number that is not one of ours.
    UINT CommandId(const CommandButton& button) const;
    const CommandButton* FindCommand(UINT id) const;

    // The first button with this shortcut, or null.
    const CommandButton* FindShortcut(WPARAM virtualKey) const;

    // The bar's visible buttons, without the separators that would separate nothing.
    std::vector<const CommandButton*> ShownButtons(const CommandBar& bar) const;

    // Moves the check marks as a click on the button does.
    void Press(std::wstring_view key);

private:
    size_t IndexOf(std::wstring_view key) const;

    std::vector<CommandButton> buttons_;
    std::vector<CommandBar> bars_;
};

}  // namespace orvelta::editor
