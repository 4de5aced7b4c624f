#include "common/ui/layout.h"

#include <algorithm>
#include <utility>

#include "common/system/window_list.h"

namespace orvelta::ui {
namespace {

constexpr std::pair<wchar_t, unsigned> kLetters[] = {
    {L'L', kKeepLeft},
    {L'R', kKeepRight},
    {L'T', kKeepTop},
    {L'B', kKeepBottom},
    {L'H', kKeepLeft | kKeepRight},
    {L'V', kKeepTop | kKeepBottom},
    {L'F', kKeepLeft | kKeepRight | kKeepTop | kKeepBottom},
    {L'X', kScaleLeft},
    {L'Y', kScaleTop},
    {L'W', kScaleWidth},
    {L'D', kScaleHeight},
};

int NonNegative(int value) {
    return std::max(value, 0);
}

// The rules are the same across and down.
struct Axis {
    bool keepStart;
    bool keepEnd;
    bool scaleStart;
    bool scaleSize;
    int startIndent;
    int endIndent;
    int designSize;

    void Apply(int designForm, int form, int& start, int& size) const {
        if (keepStart) {
            start = startIndent;
        } else if (scaleStart) {
            start = MulDiv(form, startIndent, designForm);
        }
        if (keepStart && keepEnd) {
            size = NonNegative(form - endIndent - startIndent);
            return;
        }
        if (scaleSize) {
            size = MulDiv(form, designSize, designForm);
        }
        if (keepEnd) {
            start = NonNegative(form - endIndent - size);
        }
    }
};

}  // namespace

unsigned ParseAnchorTag(std::wstring_view tag) {
    unsigned style = 0;
    for (const wchar_t letter : tag.substr(tag.rfind(L'N') + 1)) {
        for (const auto& [known, bits] : kLetters) {
            style |= letter == known ? bits : 0;
        }
    }
    return style;
}

void clsLayout::SetLayout(Window& form) {
    form_ = &form;
    design_ = form.GetBounds();
    controls_.clear();
    for (HWND child : ListWindowHandles(form.Handle())) {
        Window* control = Window::FromHandle(child);
        if (const unsigned style = control ? ParseAnchorTag(control->Tag()) : 0) {
            AddLayoutControl(*control, style);
        }
    }
}

void clsLayout::RedrawLayout() const {
    if (controls_.empty()) {
        return;
    }
    const Bounds form = form_->GetBounds();
    const int width = std::max(form.width, design_.width);
    const int height = std::max(form.height, design_.height);

    for (const clsControl& control : controls_) {
        const auto has = [&](Anchor anchor) { return (control.style & anchor) != 0; };
        Bounds bounds = control.ctrl->GetBounds();
        Axis{has(kKeepLeft),     has(kKeepRight),     has(kScaleLeft), has(kScaleWidth),
             control.LeftIndent, control.RightIndent, control.Width}
            .Apply(design_.width, width, bounds.left, bounds.width);
        Axis{has(kKeepTop),     has(kKeepBottom),     has(kScaleTop), has(kScaleHeight),
             control.TopIndent, control.BottomIndent, control.Height}
            .Apply(design_.height, height, bounds.top, bounds.height);
        control.ctrl->Move(bounds);
    }
}

void clsLayout::AddLayoutControl(Window& control, unsigned style) {
    const Bounds bounds = control.GetBounds();
    controls_.push_back({&control, style, bounds.left, bounds.top, design_.width - bounds.Right(),
                         design_.height - bounds.Bottom(), bounds.width, bounds.height});
}

}  // namespace orvelta::ui
