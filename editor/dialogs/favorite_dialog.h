#pragma once

#include <windows.h>

#include "editor/document/macro_host.h"
#include "editor/document/prompts.h"

namespace orvelta::editor {

// For the current macro.
void ShowFavoriteDialog(HWND owner, MacroHost& host, Prompts& prompts);

}  // namespace orvelta::editor
