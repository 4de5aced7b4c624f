#include "common/system/window_contents.h"

#include <algorithm>
#include <iterator>

#include "common/base/text.h"
#include "common/system/window_list.h"

namespace orvelta {
namespace {

// Gives 0 when the window's program hangs.
DWORD_PTR AskWindow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    constexpr UINT kPatienceMs = 2000;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kPatienceMs, &answer);
    return answer;
}

// GetWindowText does not reach the controls of another program.
std::wstring ReadControlText(HWND window) {
    std::wstring text(AskWindow(window, WM_GETTEXTLENGTH) + 1, L'\0');
    AskWindow(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return StripNull(text);
}

ChildWindow Describe(HWND window) {
    wchar_t className[256] = L"";
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    const std::wstring text = ReadControlText(window);
    return {window, className, text.empty() ? L">No text for this class<" : text,
            AskWindow(window, EM_GETPASSWORDCHAR) ? L"Yes" : L"No"};
}

}  // namespace

std::vector<ChildWindow> ListChildWindows(HWND parent) {
    std::vector<ChildWindow> children;
    if (parent) {
        std::ranges::transform(ListWindowHandles(parent), std::back_inserter(children), Describe);
    }
    return children;
}

std::vector<MenuNode> ReadMenuTree(HMENU menu) {
    std::vector<MenuNode> nodes;
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int index = 0; index < count; ++index) {
        const int size = GetMenuStringW(menu, index, nullptr, 0, MF_BYPOSITION) + 1;
        std::wstring text(size, L'\0');
        text.resize(GetMenuStringW(menu, index, text.data(), size, MF_BYPOSITION));
        nodes.push_back({text, ReadMenuTree(GetSubMenu(menu, index))});
    }
    return nodes;
}

}  // namespace orvelta
