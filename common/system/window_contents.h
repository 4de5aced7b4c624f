#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What is inside a window, which may belong to another program.
namespace orvelta {

struct ChildWindow {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring text;        // ">No text for this class<" when it has none.
    std::wstring hidesInput;  // "Yes" or "No".
};

std::vector<ChildWindow> ListChildWindows(HWND parent);

struct MenuNode {
    std::wstring text;
    std::vector<MenuNode> children;
};

std::vector<MenuNode> ReadMenuTree(HMENU menu);

}  // namespace orvelta
