#pragma once

#include <windows.h>

#include "editor/document/macro_host.h"
#include "editor/document/prompts.h"

namespace orvelta::editor {

void ShowManagerDialog(HWND owner, MacroHost& host, Prompts& prompts);

}  // namespace orvelta::editor
