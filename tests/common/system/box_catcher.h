#pragma once

#include <windows.h>

#include <utility>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/window_list.h"

namespace orvelta::test {

// Closes every message box that this thread shows, and notes it as "title: text".
class BoxCatcher {
public:
    TextList Take() { return std::exchange(boxes_, {}); }

private:
    static LRESULT CALLBACK OnMessageHandled(int code, WPARAM wParam, LPARAM lParam) {
        constexpr int kTextId = 0xFFFF;
        const auto& handled = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && handled.message == WM_INITDIALOG) {
            boxes_.push_back(
                Concat(GetCaption(handled.hwnd), L": ", GetCaption(GetDlgItem(handled.hwnd, kTextId))));
            PostMessageW(handled.hwnd, WM_COMMAND, IDOK, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline TextList boxes_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_{
        SetWindowsHookExW(WH_CALLWNDPROCRET, OnMessageHandled, nullptr, GetCurrentThreadId())};
};

}  // namespace orvelta::test
