#include "common/system/window_list.h"

#include "common/base/text.h"

namespace orvelta {
namespace {

BOOL CALLBACK CollectHandle(HWND window, LPARAM list) noexcept {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

bool IsSwitchable(HWND window) {
    if (!IsWindowVisible(window) || GetParent(window)) {
        return false;
    }
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return GetWindow(window, GW_OWNER) ? (style & WS_EX_APPWINDOW) != 0 : (style & WS_EX_TOOLWINDOW) == 0;
}

// The filter comes first because asking a window of our own for its title sends it a message.
template <typename Filter>
std::vector<TitledWindow> ListWindows(Filter keep) {
    std::vector<TitledWindow> windows;
    for (HWND window : ListWindowHandles()) {
        std::wstring title = keep(window) ? GetCaption(window) : L"";
        if (!title.empty()) {
            windows.push_back({window, std::move(title)});
        }
    }
    return windows;
}

// Programs keep hidden helper windows that bear their name, and these lie above a minimised main window.
template <typename Match>
HWND FindForeignWindow(Match matches) {
    const auto isForeign = [](HWND window) { return GetProcessIdOfWindow(window) != GetCurrentProcessId(); };
    HWND firstHidden = nullptr;
    for (const TitledWindow& window : ListWindows(isForeign)) {
        if (!matches(window.title)) {
            continue;
        }
        if (IsWindowVisible(window.handle)) {
            return window.handle;
        }
        firstHidden = firstHidden ? firstHidden : window.handle;
    }
    return firstHidden;
}

}  // namespace

std::vector<HWND> ListWindowHandles(HWND parent) {
    std::vector<HWND> handles;
    const auto list = reinterpret_cast<LPARAM>(&handles);
    if (parent) {
        EnumChildWindows(parent, CollectHandle, list);
    } else {
        EnumWindows(CollectHandle, list);
    }
    return handles;
}

std::wstring GetCaption(HWND window) {
    std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(GetWindowTextW(window, title.data(), static_cast<int>(title.size())));
    return title;
}

DWORD GetProcessIdOfWindow(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

std::vector<TitledWindow> ListTitledWindows() {
    return ListWindows([](HWND) { return true; });
}

std::vector<TitledWindow> ListVisibleWindows() {
    return ListWindows(IsWindowVisible);
}

std::vector<TitledWindow> ListSwitchableWindows(HWND except) {
    return ListWindows([except](HWND window) { return window != except && IsSwitchable(window); });
}

HWND FindWindowByTitle(std::wstring_view text) {
    return FindForeignWindow(
        [text](const std::wstring& title) { return !text.empty() && ContainsNoCase(title, text); });
}

HWND FindWindowByExactTitle(std::wstring_view title) {
    return FindForeignWindow([title](const std::wstring& other) { return other == title; });
}

}  // namespace orvelta
