#include "common/ui/number_box.h"

#include <commctrl.h>

#include <algorithm>

#include "common/base/text.h"

namespace orvelta::ui {

int ClampNumberText(std::wstring_view text, NumberRange range) {
    return std::clamp(ToInt(NumbersOnly(text), range.lowest), range.lowest, range.highest);
}

NumberBox::NumberBox(Window& parent, const Bounds& bounds, NumberRange range, int value)
    : TextBox(parent, bounds, [this] { CorrectText(std::to_wstring(Value())); }),
      range_(range),
      spin_(parent, {bounds.Right(), bounds.top, kSpinWidth, bounds.height}, *this) {
    SetValue(value);
}

void NumberBox::Show(bool shown) {
    TextBox::Show(shown);
    spin_.Show(shown);
}

void NumberBox::Enable(bool enabled) {
    TextBox::Enable(enabled);
    spin_.Enable(enabled);
}

LRESULT NumberBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        Step(wParam == VK_UP ? 1 : -1);
        return 0;
    }
    return TextBox::OnMessage(message, wParam, lParam);
}

void NumberBox::Step(int distance) {
    SetValue(std::clamp(Value() + distance, range_.lowest, range_.highest));
}

// The box alone holds the number. The spin control rests in the middle of its range and only reports steps.
NumberBox::Spin::Spin(Window& parent, const Bounds& bounds, NumberBox& box)
    : Window(parent, bounds, {UPDOWN_CLASSW}), box_(box) {
    Send(UDM_SETRANGE32, static_cast<WPARAM>(UD_MINVAL), UD_MAXVAL);
    Send(UDM_SETPOS32, 0, 0);
}

LRESULT NumberBox::Spin::OnNotify(NMHDR& header) {
    if (header.code != UDN_DELTAPOS) {
        return 0;
    }
    box_.Step(reinterpret_cast<NMUPDOWN&>(header).iDelta);
    return TRUE;
}

}  // namespace orvelta::ui
