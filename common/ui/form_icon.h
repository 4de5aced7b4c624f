#pragma once

#include <windows.h>

namespace orvelta::ui {

// Gives the window its big and small icons from an icon group of the running program. With alsoTopOwner the
// window at the top of its owner chain, which the task bar shows, gets them too. A missing group changes
// nothing.
void SetFormIcon(HWND window, const wchar_t* resourceName, bool alsoTopOwner);

}  // namespace orvelta::ui
