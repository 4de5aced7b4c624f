#include "editor/window/bars/tool_tips.h"

namespace orvelta::editor {
namespace {

constexpr UINT kPlacedByHand = TTF_TRACK | TTF_ABSOLUTE;

}  // namespace

ToolTips::ToolTips(HWND owner)
    : owner_(owner),
      control_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                               owner, nullptr, GetModuleHandleW(nullptr), nullptr)) {}

void ToolTips::Attach(HWND control, std::wstring text) const {
    TTTOOLINFOW tool = Tool(TTF_IDISHWND | TTF_SUBCLASS, control);
    tool.lpszText = text.data();
    Send(TTM_ADDTOOLW, 0, tool);
}

void ToolTips::ShowAt(POINT at, std::wstring text) const {
    Hide();
    TTTOOLINFOW tool = Tool(kPlacedByHand, nullptr);
    tool.lpszText = text.data();
    Send(TTM_ADDTOOLW, 0, tool);
    SendMessageW(control_.Get(), TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    Send(TTM_TRACKACTIVATE, TRUE, tool);
}

void ToolTips::Hide() const {
    Send(TTM_TRACKACTIVATE, FALSE, Tool(kPlacedByHand, nullptr));
    Send(TTM_DELTOOLW, 0, Tool(kPlacedByHand, nullptr));
}

// The short form of the record is the one that every version of the control accepts.
TTTOOLINFOW ToolTips::Tool(UINT flags, HWND control) const {
    return {.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
            .uFlags = flags,
            .hwnd = owner_,
            .uId = reinterpret_cast<UINT_PTR>(control)};
}

void ToolTips::Send(UINT message, WPARAM wParam, TTTOOLINFOW tool) const {
    SendMessageW(control_.Get(), message, wParam, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace orvelta::editor
