#pragma once

#include <string>
#include <vector>

#include "common/ui/window.h"

namespace orvelta::ui {

// An entry without a caption is a separator.
struct MenuEntry {
    std::wstring caption;
    Action action;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuEntry> subMenu;
};

using Menu = std::vector<MenuEntry>;

// Shows the menu at the cursor and, once it has closed, runs the action of the entry that was chosen.
void ShowPopupMenu(Window& owner, const Menu& menu);

// For a name in a caption, where "&" would otherwise mark the access letter.
std::wstring EscapeAmpersands(std::wstring_view text);

}  // namespace orvelta::ui
