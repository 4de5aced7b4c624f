#pragma once

#include <string>
#include <string_view>

#include "tests/support/window.h"

// Constructing a control finds it among the visible ones of a window, at any depth:
//
//     Button(dialog, L"Add and Close").Click();
//     TextBox(dialog, L"Delay", 2).SetText(L"30");  // the third text box after the label "Delay..."
//     ListView(main).Rows();                        // the first list view
//
// Captions are compared as PlainCaption gives them. Positions count from 0, in tab order.
namespace orvelta::test {

class Control : public Window {
public:
    // `after` is how the caption of a label, frame or button starts; empty means from the first control on.
    Control(const Window& parent, std::wstring_view className, std::wstring_view after = {},
            size_t position = 0);

protected:
    explicit Control(const Window& found) : Window(found) {}

    // Tells the parent of a change, as the control does when the user makes it.
    void Notify(WORD code) const;
};

// The base of the controls that are found by their class.
template <const wchar_t* kClassName>
class ControlOfClass : public Control {
public:
    explicit ControlOfClass(const Window& parent, std::wstring_view after = {}, size_t position = 0)
        : Control(parent, kClassName, after, position) {}
    ControlOfClass(const Window& parent, size_t position) : Control(parent, kClassName, {}, position) {}
};

// A push button, check box or option button. `position` counts among those with the same caption.
class Button : public Control {
public:
    Button(const Window& parent, std::wstring_view caption, size_t position = 0);

    void Click() const;
    bool IsChecked() const;
    // Clicks it unless it is that way already.
    void SetChecked(bool checked) const;
};

// Found by how its text starts.
class Label : public Control {
public:
    Label(const Window& parent, std::wstring_view startOfText);
};

inline constexpr wchar_t kTextBoxClass[] = L"Edit";

class TextBox : public ControlOfClass<kTextBoxClass> {
public:
    using ControlOfClass::ControlOfClass;

    // As pasting over the whole text does: it takes the focus, keeps to the length limit and notifies.
    void SetText(std::wstring_view text) const;
    bool IsReadOnly() const;
    bool IsMasked() const;
};

// What is visible now, as plain captions.
TextList ButtonCaptions(const Window& parent);
TextList LabelTexts(const Window& parent);
bool HasButton(const Window& parent, std::wstring_view caption);
bool HasLabel(const Window& parent, std::wstring_view startOfText);

}  // namespace orvelta::test
