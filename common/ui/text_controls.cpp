#include "common/ui/text_controls.h"

#include <algorithm>

#include "common/base/text.h"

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

int Label::HeightFor(const std::wstring& text, int width) const {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    const UINT breaking = (GetWindowLongW(Handle(), GWL_STYLE) & SS_EDITCONTROL) ? DT_EDITCONTROL : 0;
    RECT rect{.right = ToPixels(width)};
    return ToTwips(DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &rect,
                             DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | breaking));
}

void Label::SetTextWithin(const std::wstring& text, int width, int height) {
    if (HeightFor(text, width) <= height) {
        SetText(text);
        return;
    }
    constexpr std::wstring_view kEllipsis = L"...";
    // Such as the delay below an item's path: the line that the user would miss most is the last.
    const size_t lastLine = text.rfind(kLineBreak);
    std::wstring tail = lastLine == text.npos ? L"" : text.substr(lastLine);
    if (HeightFor(Concat(kEllipsis, tail), width) > height) {
        tail.clear();
    }
    const std::wstring_view head = std::wstring_view(text).substr(0, tail.empty() ? text.size() : lastLine);
    const auto cut = [&](size_t length) {
        std::wstring_view kept = head.substr(0, length);
        // Neither half of a line break nor of a surrogate pair is left behind.
        if (!kept.empty() && (kept.back() == L'\r' || IS_HIGH_SURROGATE(kept.back()))) {
            kept.remove_suffix(1);
        }
        return Concat(kept, kEllipsis, tail);
    };
    // The longest start that fits, in as many measurements as the text has binary digits.
    size_t fits = 0;
    size_t tooLong = head.size();
    while (tooLong - fits > 1) {
        const size_t middle = fits + (tooLong - fits) / 2;
        if (HeightFor(cut(middle), width) <= height) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    SetText(cut(fits));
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
