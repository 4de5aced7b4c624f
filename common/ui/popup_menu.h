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

// Shows the menu at the cursor, or at the point on the screen, and once it has closed runs the action of the
// entry that was chosen.
void ShowPopupMenu(Window& owner, const Menu& menu);
void ShowPopupMenu(Window& owner, const Menu& menu, POINT onScreen);

// WM_CONTEXTMENU from the menu key or Shift+F10 carries no point: the menu belongs where the keyboard acts.
inline bool IsFromKeyboard(POINT onScreen) {
    return onScreen.x == -1 && onScreen.y == -1;
}

// For a name in a caption, where "&" would otherwise mark the access letter.
std::wstring EscapeAmpersands(std::wstring_view text);

}  // namespace orvelta::ui
