#pragma once

#include <windows.h>

namespace orvelta::editor {

void ShowAboutDialog(HWND owner);

}  // namespace orvelta::editor
