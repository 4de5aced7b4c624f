#pragma once

#include <string>
#include <vector>

#include "common/ui/window.h"

// As for every control, an onChange runs whenever the value really changes, by the user's hand or by ours.
namespace orvelta::ui {

inline constexpr int kButtonWidth = 1095;
inline constexpr int kButtonHeight = 330;

// Of a check box, an option button or one line of a label.
inline constexpr int kLineHeight = 240;

class Button : public Window {
public:
    Button(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onClick);

    // Gives it the look of the button that Enter presses.
    void MarkAsDefault();

protected:
    void OnCommand(UINT code) override;
    bool ShowsParentBackground() const override { return true; }

private:
    Action onClick_;
};

class CheckBox : public Window {
public:
    CheckBox(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onChange = {});

    bool IsChecked() const;
    void SetChecked(bool checked);

protected:
    void OnCommand(UINT code) override;
    bool ShowsParentBackground() const override { return true; }

private:
    Action onChange_;
};

// The first button of a group starts selected; the others name it and are declared right after it.
class OptionButton : public Window {
public:
    OptionButton(Window& parent, const std::wstring& caption, const Bounds& bounds, Action onSelect = {});
    OptionButton(OptionButton& first, const std::wstring& caption, const Bounds& bounds,
                 Action onSelect = {});

    bool IsSelected() const { return first_.selected_ == this; }
    void Select();

    // By position in the group, for choices that are an enum.
    size_t SelectedInGroup() const;
    void SelectInGroup(size_t position) { first_.group_.at(position)->Select(); }

protected:
    void OnCommand(UINT code) override;
    bool ShowsParentBackground() const override { return true; }

private:
    OptionButton& first_;
    // Kept by the first button for its group.
    std::vector<OptionButton*> group_{this};
    OptionButton* selected_ = this;
    Action onSelect_;
};

}  // namespace orvelta::ui
