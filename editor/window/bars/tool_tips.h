#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "common/base/unique_handle.h"

namespace orvelta::editor {

// One tool-tip control.
class ToolTips {
public:
    explicit ToolTips(HWND owner);

    // The text appears whenever the pointer rests on the control.
    void Attach(HWND control, std::wstring text) const;

    // For what is no window: the text stays at this point on the screen until Hide.
    void ShowAt(POINT at, std::wstring text) const;
    void Hide() const;

private:
    TTTOOLINFOW Tool(UINT flags, HWND control) const;
    void Send(UINT message, WPARAM wParam, TTTOOLINFOW tool) const;

    HWND owner_;
    WindowHandle control_;
};

}  // namespace orvelta::editor
