#include "common/ui/form.h"

#include <utility>

#include "common/ui/message_loop.h"
#include "common/ui/placement.h"

namespace orvelta::ui {
namespace {

Form* innermostForm = nullptr;

bool IsOfClass(HWND window, const wchar_t* windowClass) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, std::size(name));
    return lstrcmpiW(name, windowClass) == 0;
}

// The parent counts too: in a list that accepts typing, the focus is in its text box.
bool IsInOpenDropDown(HWND control) {
    const auto isOpen = [](HWND box) {
        return IsOfClass(box, L"ComboBox") && SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0);
    };
    return isOpen(control) || isOpen(GetParent(control));
}

DWORD ExStyleOf(HWND owner, DWORD frame) {
    if (frame == kNoFrame) {
        return WS_EX_TOOLWINDOW;
    }
    // The modal frame is what removes the icon from a dialog's title bar.
    return WS_EX_CONTROLPARENT | (owner && frame != kSizableFrame ? WS_EX_DLGMODALFRAME : 0);
}

}  // namespace

Form::Form(HWND owner, const Shape& shape)
    : Window(owner, {.text = shape.caption,
                     .style = shape.frame | WS_CLIPCHILDREN,
                     .exStyle = ExStyleOf(owner, shape.frame)}),
      owner_(owner),
      movable_(shape.movable) {
    if (shape.frame == kNoFrame && shape.width == 0) {
        return;
    }
    SetClientSize(shape.width, shape.height);
    if (!shape.movable) {
        RemoveMenu(GetSystemMenu(Handle(), FALSE), SC_MOVE, MF_BYCOMMAND);
    }
}

void Form::SetClientSize(int width, int height) {
    RECT rect = ToPixels(Bounds{0, 0, width, height});
    AdjustWindowRectEx(&rect, GetWindowLongW(Handle(), GWL_STYLE), GetMenu(Handle()) != nullptr,
                       GetWindowLongW(Handle(), GWL_EXSTYLE));
    SetWindowPos(Handle(), nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsWindowVisible(Handle())) {
        KeepInWorkArea(Handle());
    } else {
        CenterForm(Handle(), owner_);
    }
}

int Form::LargestClientHeight() const {
    RECT frame{};
    AdjustWindowRectEx(&frame, GetWindowLongW(Handle(), GWL_STYLE), GetMenu(Handle()) != nullptr,
                       GetWindowLongW(Handle(), GWL_EXSTYLE));
    const RECT area = WorkAreaOf(Handle());
    return ToTwips(area.bottom - area.top - (frame.bottom - frame.top));
}

void Form::ShowModal(int showCommand) {
    if (IsClosed()) {
        return;
    }
    blocksOwner_ = owner_ && IsWindowEnabled(owner_);
    if (blocksOwner_) {
        if (auto* owner = dynamic_cast<Form*>(FromHandle(owner_))) {
            owner->RememberFocus();
        }
        EnableWindow(owner_, FALSE);
    }
    Form* const outer = std::exchange(innermostForm, this);
    ShowWindow(Handle(), showCommand);
    if (!IsIconic(Handle())) {
        SetForegroundWindow(Handle());
    }
    RunHidden();
    innermostForm = outer;
}

void Form::RunHidden() {
    RunMessageLoop([this] { return IsClosed(); });
    Close();
}

void Form::Close() {
    if (std::exchange(closed_, true)) {
        return;
    }
    // The owner must be enabled before the form goes, or Windows activates some other program.
    if (std::exchange(blocksOwner_, false)) {
        EnableWindow(owner_, TRUE);
        if (GetActiveWindow() == Handle() && IsWindowVisible(owner_)) {
            SetActiveWindow(owner_);
        }
    }
    ShowWindow(Handle(), SW_HIDE);
    OnClosed();
    WakeMessageLoop();
}

bool Form::IsClosed() const {
    const auto* owner = owner_ ? dynamic_cast<const Form*>(FromHandle(owner_)) : nullptr;
    return closed_ || !Handle() || (owner && owner->IsClosed());
}

Form* Form::Innermost() {
    return innermostForm;
}

bool Form::PreviewMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return false;
    }
    // Keys that were already queued when a box or a dialog opened over the form, or when it closed.
    if (!IsEnabled() || closed_) {
        return true;
    }
    if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
        if (IsInOpenDropDown(message.hwnd)) {
            return false;
        }
        // A key that is held down must not go on to answer the next window as well.
        if (HIWORD(message.lParam) & KF_REPEAT) {
            return true;
        }
        if (message.wParam == VK_RETURN) {
            PressEnter();
        } else {
            OnEscape();
        }
        return true;
    }
    return IsDialogMessageW(Handle(), &message);
}

// As in every Windows dialog, a push button that has the focus is what Enter presses, whatever the form's own
// rule: Enter on Cancel must never save.
void Form::PressEnter() {
    HWND focus = GetFocus();
    if (IsChild(Handle(), focus) &&
        (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        SendMessageW(focus, BM_CLICK, 0, 0);
    } else {
        OnEnter();
    }
}

// A hidden main window has the keyboard after its icon's menu. A second Escape must not end its program.
void Form::OnEscape() {
    if (GetWindowLongW(Handle(), GWL_STYLE) & WS_CAPTION) {
        OnCloseRequest();
    }
}

void Form::ShowHelpTopic() const {
    ShowHelp(Handle(), helpTopic_.value_or(HelpTopic::Overview));
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            OnCloseRequest();
            return 0;
        case WM_SYSCOMMAND:
            // Dragging the title bar also ends up here, with or without a system menu.
            if (!movable_ && GET_SC_WPARAM(wParam) == SC_MOVE) {
                return 0;
            }
            break;
        case WM_HELP:
            if (helpTopic_) {
                ShowContextHelp(Handle(), *helpTopic_);
            }
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                RememberFocus();
            }
            break;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        default:
            break;
    }
    return Window::OnMessage(message, wParam, lParam);
}

void Form::RememberFocus() {
    if (HWND focus = GetFocus(); IsChild(Handle(), focus)) {
        lastFocus_ = focus;
    }
}

void Form::RestoreFocus() {
    const bool usable = lastFocus_ && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_);
    HWND control = usable ? lastFocus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    // Where there is no tab stop, Windows answers with the first child.
    if (usable ||
        (control && (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) && IsWindowEnabled(control))) {
        SetFocus(control);
    }
}

// None of the steps activates the form: that would take the keyboard from the window a macro is typing into.
void ReloadForm(Form& form) {
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    ShowWindow(form.Handle(), SW_SHOWMINNOACTIVE);
    ShowWindow(form.Handle(), SW_HIDE);
    // Minimising has taken the form's own windows along, such as the help viewer.
    ShowOwnedPopups(form.Handle(), TRUE);
}

}  // namespace orvelta::ui
