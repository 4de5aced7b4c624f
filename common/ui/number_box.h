#pragma once

#include <string>

#include "common/ui/text_controls.h"

namespace orvelta::ui {

struct NumberRange {
    int lowest = 0;
    int highest = 0;
};

// The rule of every number box: only the digits stay, none at all counts as the lowest number, and the result
// is kept within the range.
int ClampNumberText(std::wstring_view text, NumberRange range);

// A text box with a spin control at its right edge. The rule is applied on every change.
class NumberBox : public TextBox {
public:
    static constexpr int kSpinWidth = 240;

    // `bounds` are those of the text box alone.
    NumberBox(Window& parent, const Bounds& bounds, NumberRange range, int value);

    int Value() const { return ClampNumberText(Text(), range_); }
    void SetValue(int value) { SetText(std::to_wstring(value)); }

    void Show(bool shown = true) override;
    void Enable(bool enabled = true) override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class Spin : public Window {
    public:
        Spin(Window& parent, const Bounds& bounds, NumberBox& box);

    private:
        LRESULT OnNotify(NMHDR& header) override;

        NumberBox& box_;
    };

    void Step(int distance);

    NumberRange range_;
    Spin spin_;
};

}  // namespace orvelta::ui
