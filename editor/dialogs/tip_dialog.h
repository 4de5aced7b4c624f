#pragma once

#include <windows.h>

namespace orvelta::editor {

void ShowTipDialog(HWND owner);

}  // namespace orvelta::editor
