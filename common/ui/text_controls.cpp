#include "common/ui/text_controls.h"

#include <algorithm>

namespace orvelta::ui {
namespace {

DWORD StyleOf(TextBox::Kind kind) {
    if (kind == TextBox::Kind::MultiLine) {
        return WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    }
    return WS_TABSTOP | ES_AUTOHSCROLL | (kind == TextBox::Kind::ReadOnly ? ES_READONLY : 0);
}

}  // namespace

Label::Label(Window& parent, const std::wstring& text, const Bounds& bounds, const LabelStyle& style)
    : Window(parent, bounds, {L"Static", text, SS_NOPREFIX | style.layout}), color_(style.color) {
    SetFont(style.font);
}

int Label::HeightFor(int width) const {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    const UINT breaking = (GetWindowLongW(Handle(), GWL_STYLE) & SS_EDITCONTROL) ? DT_EDITCONTROL : 0;
    RECT rect{.right = ToPixels(width)};
    const std::wstring text = Text();
    return ToTwips(DrawTextW(dc.Get(), text.c_str(), -1, &rect,
                             DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | breaking));
}

TextBox::TextBox(Window& parent, const Bounds& bounds, Action onChange, Kind kind)
    : Window(parent, bounds, {L"Edit", {}, StyleOf(kind), WS_EX_CLIENTEDGE}),
      onChange_(std::move(onChange)) {}

// The control's own notification will not do: a multi-line box sends none for WM_SETTEXT, and a single-line
// box sends one even for the same text.
void TextBox::SetText(const std::wstring& text) {
    if (text != Text()) {
        SetTextSilently(text);
        onChange_();
    }
}

bool TextBox::IsEmpty() const {
    return GetWindowTextLengthW(Handle()) == 0;
}

void TextBox::CorrectText(const std::wstring& text) {
    const std::wstring typed = Text();
    if (text == typed) {
        return;
    }
    DWORD caret = 0;
    Send(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const size_t behindCaret = typed.size() - std::min<size_t>(caret, typed.size());
    const size_t position = text.size() - std::min(behindCaret, text.size());
    SetTextSilently(text);
    Send(EM_SETSEL, position, static_cast<LPARAM>(position));
}

void TextBox::SetMasked(bool masked) {
    Send(EM_SETPASSWORDCHAR, masked ? L'*' : 0);
    Invalidate();
}

void TextBox::SetMaxLength(size_t length) {
    Send(EM_SETLIMITTEXT, length);
}

void TextBox::SelectAll() {
    Send(EM_SETSEL, 0, -1);
}

void TextBox::OnCommand(UINT code) {
    if (code == EN_CHANGE && !silent_) {
        onChange_();
    }
}

LRESULT TextBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Window::OnMessage(message, wParam, lParam);
    // A multi-line box would keep the Tab key for itself.
    return message == WM_GETDLGCODE ? result & ~DLGC_WANTALLKEYS : result;
}

void TextBox::SetTextSilently(const std::wstring& text) {
    const bool wasSilent = std::exchange(silent_, true);
    Window::SetText(text);
    silent_ = wasSilent;
}

}  // namespace orvelta::ui
