#pragma once

#include <windows.h>

#include <string>

#include "common/system/installation.h"

namespace orvelta {

// The box in which the routines of this library report a failure themselves.
inline void ShowPlainBox(const std::wstring& text, const wchar_t* title = kProductName, UINT icon = 0) {
    MessageBoxW(GetActiveWindow(), text.c_str(), title, MB_OK | icon);
}

}  // namespace orvelta
