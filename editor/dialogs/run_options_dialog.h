#pragma once

#include <windows.h>

#include "editor/document/macro_host.h"

namespace orvelta::editor {

// For the current macro.
void ShowRunOptionsDialog(HWND owner, MacroHost& host);

}  // namespace orvelta::editor
