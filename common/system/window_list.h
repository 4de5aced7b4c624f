#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The top-level windows of the desktop. Lists run from the top of the z-order down.
namespace orvelta {

struct TitledWindow {
    HWND handle = nullptr;
    std::wstring title;
};

// All top-level windows, or with a parent all its descendants.
std::vector<HWND> ListWindowHandles(HWND parent = nullptr);

// The whole title, however long.
std::wstring GetCaption(HWND window);

DWORD GetProcessIdOfWindow(HWND window);

// Every window that has a title, hidden ones and our own included.
std::vector<TitledWindow> ListTitledWindows();
std::vector<TitledWindow> ListVisibleWindows();

// Those that a user sees in the task switcher, less `except`.
std::vector<TitledWindow> ListSwitchableWindows(HWND except = nullptr);

// The topmost window of another program whose title contains the text in any letter case; a hidden one
// only when no visible one does. Null when there is none, and for the empty text.
HWND FindWindowByTitle(std::wstring_view text);

// The same for a window whose whole title is this one, in this letter case.
HWND FindWindowByExactTitle(std::wstring_view title);

}  // namespace orvelta
