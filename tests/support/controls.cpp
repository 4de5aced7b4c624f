#include "tests/support/controls.h"

#include <algorithm>

#include "tests/support/agent/client.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

using Filter = std::function<bool(const Window&)>;

bool IsOfClass(const Window& window, std::wstring_view className) {
    return EqualsNoCase(window.ClassName(), className);
}

LONG StyleOf(const Window& window) {
    return GetWindowLongW(window.Handle(), GWL_STYLE);
}

bool IsFrame(const Window& window) {
    return IsOfClass(window, L"Button") && (StyleOf(window) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsButton(const Window& window) {
    return IsOfClass(window, L"Button") && !IsFrame(window);
}

bool IsLabel(const Window& window) {
    return (IsOfClass(window, L"Static") || IsOfClass(window, L"SysLink") || IsFrame(window)) &&
           !window.Caption().empty();
}

Filter ButtonWith(std::wstring_view caption) {
    return [=](const Window& window) {
        const std::wstring plain = PlainCaption(window.Caption());
        return IsButton(window) && (plain == Trim(caption) || plain == PlainCaption(caption));
    };
}

bool CaptionStartsWith(const Window& window, std::wstring_view start) {
    const std::wstring plain = PlainCaption(window.Caption());
    return plain.starts_with(start) || plain.starts_with(PlainCaption(start));
}

Filter LabelStarting(std::wstring_view start) {
    return [=](const Window& window) { return IsLabel(window) && CaptionStartsWith(window, start); };
}

Window FindControl(const Window& parent, const Filter& matches, std::wstring_view after, size_t position) {
    bool counting = after.empty();
    for (const Window& child : parent.VisibleChildren()) {
        // The text box inside a combo box is no control of its own.
        const Window container(GetParent(child.Handle()));
        if (container != parent && IsOfClass(container, L"ComboBox")) {
            continue;
        }
        if (!counting) {
            counting = (IsLabel(child) || IsButton(child)) && CaptionStartsWith(child, after);
        } else if (matches(child) && position-- == 0) {
            return child;
        }
    }
    return {};
}

Window AwaitControl(const Window& parent, std::wstring_view what, const Filter& matches,
                    std::wstring_view after = {}, size_t position = 0) {
    return Await(Concat(what, position ? L" at position " + std::to_wstring(position) : L"",
                        after.empty() ? L"" : L" after " + Quoted(after), L" in ", Quoted(parent.Caption())),
                 [&] { return FindControl(parent, matches, after, position); });
}

TextList CaptionsOf(const Window& parent, const Filter& matches) {
    TextList captions;
    for (const Window& child : parent.VisibleChildren()) {
        if (matches(child)) {
            captions.push_back(PlainCaption(child.Caption()));
        }
    }
    return captions;
}

}  // namespace

Control::Control(const Window& parent, std::wstring_view className, std::wstring_view after, size_t position)
    : Window(AwaitControl(
          parent, className, [&](const Window& window) { return IsOfClass(window, className); }, after,
          position)) {}

void Control::Notify(WORD code) const {
    Window(GetParent(Handle()))
        .Post(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), code), reinterpret_cast<LPARAM>(Handle()));
}

Button::Button(const Window& parent, std::wstring_view caption, size_t position)
    : Control(AwaitControl(parent, L"the button " + Quoted(caption), ButtonWith(caption), {}, position)) {}

void Button::Click() const {
    WaitUntilEnabled();
    Post(BM_CLICK);
}

bool Button::IsChecked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void Button::SetChecked(bool checked) const {
    if (IsChecked() != checked) {
        Click();
    }
}

Label::Label(const Window& parent, std::wstring_view startOfText)
    : Control(AwaitControl(parent, L"the label " + Quoted(startOfText), LabelStarting(startOfText))) {}

void TextBox::SetText(std::wstring_view text) const {
    WaitUntilEnabled();
    const DWORD thread = ThreadId();
    const auto request = agent::NewRequest(agent::Task::ReplaceText, Handle());
    const size_t copied = text.copy(request->text, std::size(request->text) - 1);
    if (IsReadOnly() || copied < text.size() || !agent::Submit(request, thread)) {
        Fail(L"The text box does not take " + Quoted(text));
    }
    agent::CatchUp(thread);
}

bool TextBox::IsReadOnly() const {
    return StyleOf(*this) & ES_READONLY;
}

bool TextBox::IsMasked() const {
    return Send(EM_GETPASSWORDCHAR) != 0;
}

TextList ButtonCaptions(const Window& parent) {
    return CaptionsOf(parent, IsButton);
}

TextList LabelTexts(const Window& parent) {
    return CaptionsOf(parent, IsLabel);
}

bool HasButton(const Window& parent, std::wstring_view caption) {
    return !CaptionsOf(parent, ButtonWith(caption)).empty();
}

bool HasLabel(const Window& parent, std::wstring_view startOfText) {
    return !CaptionsOf(parent, LabelStarting(startOfText)).empty();
}

}  // namespace orvelta::test
