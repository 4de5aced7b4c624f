#include "editor/window/bars/tool_bar.h"

#include <utility>

#include "editor/window/bars/command_table.h"

namespace orvelta::editor {
namespace {

constexpr int kIndent = 4;
constexpr int kButtonWidth = 32;
constexpr int kSeparatorWidth = 9;
// Between the buttons and the bar's upper and lower edges.
constexpr int kMargin = 2;

constexpr DWORD kStyle =
    TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN | WS_CLIPSIBLINGS;

BYTE ControlStyleOf(const CommandButton& button) {
    if (button.bar.empty()) {
        return BTNS_BUTTON;
    }
    return button.style == ButtonStyle::Split ? BTNS_DROPDOWN : BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN;
}

TBBUTTON Describe(const CommandButton& button, UINT id) {
    if (!button.toolImage) {
        return {.iBitmap = Scaled(kSeparatorWidth), .fsStyle = BTNS_SEP};
    }
    return {.iBitmap = static_cast<int>(*button.toolImage),
            .idCommand = static_cast<int>(id),
            .fsState = static_cast<BYTE>(button.enabled ? TBSTATE_ENABLED : 0),
            .fsStyle = ControlStyleOf(button),
            .iString = reinterpret_cast<INT_PTR>(button.caption.c_str())};
}

}  // namespace

ToolBar::ToolBar(Window& parent, const CommandPool& pool, DropDown onDropDown, ui::Action onRightClick)
    : Window(parent, {}, {TOOLBARCLASSNAMEW, pool.Bar(kToolBar).title, kStyle}),
      pool_(pool),
      onDropDown_(std::move(onDropDown)),
      onRightClick_(std::move(onRightClick)) {
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(SharedLargeImages()));
    Send(TB_SETINDENT, Scaled(kIndent));
    // The captions are there for screen readers only.
    Send(TB_SETMAXTEXTROWS, 0);
    Dock();
}

void ToolBar::Fill() {
    for (size_t position = shown_.size(); position > 0; --position) {
        Send(TB_DELETEBUTTON, position - 1);
    }
    shown_ = pool_.ShownButtons(pool_.Bar(kToolBar));
    std::vector<TBBUTTON> buttons;
    buttons.reserve(shown_.size());
    for (const CommandButton* button : shown_) {
        buttons.push_back(Describe(*button, pool_.CommandId(*button)));
    }
    Send(TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(Scaled(kButtonWidth), ui::ToPixels(kToolBarHeight) - 1));
    Invalidate();
}

void ToolBar::ShowEnabled(const CommandButton& button) {
    Send(TB_ENABLEBUTTON, pool_.CommandId(button), button.enabled);
}

void ToolBar::SetStyle(BarStyle style) {
    style_ = style;
    Invalidate();
}

void ToolBar::Dock() {
    RECT parent{};
    GetClientRect(GetParent(Handle()), &parent);
    MoveWindow(Handle(), 0, 0, parent.right, ui::ToPixels(kToolBarHeight), TRUE);
}

// Custom draw reaches neither the separators nor the arrows, so the whole bar is painted here.
LRESULT ToolBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            PaintBar(BeginPaint(Handle(), &paint));
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            PaintBar(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_NOTIFY:
            // A tip that was about to show would cover the drop-down's first entry; without a text it stays
            // away.
            if (dropped_ && reinterpret_cast<NMHDR*>(lParam)->code == TTN_GETDISPINFOW) {
                return 0;
            }
            break;
        default:
            break;
    }
    return Window::OnMessage(message, wParam, lParam);
}

LRESULT ToolBar::OnNotify(NMHDR& header) {
    switch (header.code) {
        case TBN_DROPDOWN:
            OpenDropDown(reinterpret_cast<NMTOOLBARW&>(header).iItem);
            return TBDDRET_DEFAULT;
        case TBN_GETINFOTIPW: {
            auto& request = reinterpret_cast<NMTBGETINFOTIPW&>(header);
            if (const CommandButton* button = pool_.FindCommand(request.iItem)) {
                lstrcpynW(request.pszText, button->toolTip.c_str(), request.cchTextMax);
            }
            return 0;
        }
        case NM_RCLICK:
            onRightClick_();
            return TRUE;
        default:
            return 0;
    }
}

RECT ToolBar::PlaceOf(size_t position) const {
    RECT place{};
    Send(TB_GETITEMRECT, position, reinterpret_cast<LPARAM>(&place));
    return Inset(place, 0, Scaled(kMargin));
}

void ToolBar::OpenDropDown(UINT id) {
    dropped_ = pool_.FindCommand(id);
    if (dropped_) {
        RECT place = PlaceOf(Send(TB_COMMANDTOINDEX, id));
        MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&place), 2);
        Invalidate();
        onDropDown_(*dropped_, place);
        dropped_ = nullptr;
        Invalidate();
    }
}

void ToolBar::PaintBar(HDC target) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    PaintBuffered(target, client, [&](HDC dc) {
        const ToolBarLook look = LookOf(style_).toolBar;
        FillDownward(dc, client, look.face);
        FillSolid(dc, {0, client.bottom - 1, client.right, client.bottom}, look.edge);
        for (size_t position = 0; position < shown_.size(); ++position) {
            PaintButton(dc, position, look);
        }
    });
}

void ToolBar::PaintButton(HDC dc, size_t position, const ToolBarLook& look) const {
    const CommandButton& button = *shown_[position];
    const RECT place = PlaceOf(position);
    if (!button.toolImage) {
        const LONG middle = (place.left + place.right) / 2;
        FillSolid(dc, Inset({middle, place.top, middle + 1, place.bottom}, 0, Scaled(4)), look.separator);
        return;
    }

    const RECT face{place.left, place.top, place.left + Scaled(kButtonWidth), place.bottom};
    if (!button.enabled) {
        DrawDisabledImage(dc, face, *button.toolImage);
        return;
    }
    const bool pressed = &button == dropped_ || Send(TB_ISBUTTONPRESSED, pool_.CommandId(button));
    const bool hot = pressed || Send(TB_GETHOTITEM) == static_cast<LRESULT>(position);
    if (hot) {
        DrawHighlight(dc, place, pressed ? look.pressed : look.hot);
    }
    if (hot && button.style == ButtonStyle::Split) {
        FillSolid(dc, {face.right - 1, face.top, face.right, face.bottom}, look.hot.frame);
    }
    DrawImage(dc, face, *button.toolImage);
    if (!button.bar.empty()) {
        DrawDownArrow(dc, {face.right - 1, place.top, place.right, place.bottom},
                      hot ? look.hotArrow : look.arrow);
    }
}

}  // namespace orvelta::editor
