#pragma once

#include <string>

#include "editor/window/bars/bar_look.h"
#include "editor/window/bars/command_pool.h"

// How one entry of a pop-up menu looks.
namespace orvelta::editor {

// For example "Ctrl+N"; empty without a shortcut.
std::wstring ShortcutText(const CommandButton& button);

SIZE MeasureMenuEntry(const CommandButton& button);

// Where an entry with a sub-menu has its arrow.
RECT MenuArrowCell(const RECT& entry);

// `state` holds ODS_ flags.
void DrawMenuEntry(HDC dc, const RECT& entry, const CommandButton& button, UINT state, const MenuLook& look);

}  // namespace orvelta::editor
