#pragma once

#include <windows.h>

#include "editor/document/macro_host.h"

// Each wizard is shown modally. It writes nothing until Finish, and then hands its macro over to the host.
namespace orvelta::editor {

void StartStdWizard(HWND owner, MacroHost& host);
void StartGameWizard(HWND owner, MacroHost& host);
void StartFreeWizard(HWND owner, MacroHost& host);
void StartScreenWizard(HWND owner, MacroHost& host);

}  // namespace orvelta::editor
