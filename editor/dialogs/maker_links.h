#pragma once

#include <windows.h>

namespace orvelta::editor {

// Both leave it to the shell to find the user's browser or mail program.
void OpenHomePage(HWND owner);
void OpenSupportMail(HWND owner);

}  // namespace orvelta::editor
