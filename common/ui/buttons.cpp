#include "common/ui/buttons.h"

#include <algorithm>

namespace orvelta::ui {

Button::Button(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onClick)
    : Window(parent, bounds, {L"Button", caption, WS_TABSTOP | BS_PUSHBUTTON}),
      onClick_(std::move(onClick)) {}

void Button::MarkAsDefault() {
    Send(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void Button::OnCommand(UINT code) {
    if (code == BN_CLICKED) {
        onClick_();
    }
}

CheckBox::CheckBox(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onChange)
    : Window(parent, bounds, {L"Button", caption, WS_TABSTOP | BS_AUTOCHECKBOX}),
      onChange_(std::move(onChange)) {}

bool CheckBox::IsChecked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    if (checked != IsChecked()) {
        Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
        onChange_();
    }
}

void CheckBox::OnCommand(UINT code) {
    if (code == BN_CLICKED) {
        onChange_();
    }
}

// A checked option button makes itself the tab stop of its group.
OptionButton::OptionButton(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onSelect)
    : Window(parent, bounds, {L"Button", caption, WS_TABSTOP | BS_AUTORADIOBUTTON}),
      first_(*this),
      onSelect_(std::move(onSelect)) {
    Send(BM_SETCHECK, BST_CHECKED);
}

OptionButton::OptionButton(OptionButton& first, const std::wstring& caption, const Bounds& bounds,
                           Action onSelect)
    : Window(*FromHandle(GetParent(first.Handle())), bounds, {L"Button", caption, BS_AUTORADIOBUTTON}),
      first_(first),
      onSelect_(std::move(onSelect)) {
    SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) & ~WS_GROUP);
    first_.group_.push_back(this);
}

size_t OptionButton::SelectedInGroup() const {
    return static_cast<size_t>(std::ranges::find(first_.group_, first_.selected_) - first_.group_.begin());
}

void OptionButton::Select() {
    if (!IsSelected()) {
        std::exchange(first_.selected_, this)->Send(BM_SETCHECK, BST_UNCHECKED);
        Send(BM_SETCHECK, BST_CHECKED);
        onSelect_();
    }
}

void OptionButton::OnCommand(UINT code) {
    // Merely receiving the focus also reports a click.
    if (code == BN_CLICKED && Send(BM_GETCHECK) == BST_CHECKED) {
        Select();
    }
}

}  // namespace orvelta::ui
