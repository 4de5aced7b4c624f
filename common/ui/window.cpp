#include "common/ui/window.h"

#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "common/system/code_page.h"
#include "common/system/plain_box.h"
#include "common/system/window_list.h"

namespace orvelta::ui {
namespace {

struct Binding {
    // Null once the object has gone; a child window outlives it for a moment.
    Window* object;
    WNDPROC classProcedure;
};

// All our windows belong to the one thread that uses this. SetWindowSubclass would bring in comctl32, half as
// much again as the memory of a resident program, and window properties cost a system call for each message.
std::unordered_map<HWND, Binding> bindings;

// The window may have been destroyed while its message was being handled.
LRESULT CallClassProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = bindings.find(handle);
    return found == bindings.end()
               ? 0
               : CallWindowProcW(found->second.classProcedure, handle, message, wParam, lParam);
}

const wchar_t* PlainWindowClass() {
    static const wchar_t* const name = [] {
        const WNDCLASSW description{.style = CS_DBLCLKS,
                                    .lpfnWndProc = DefWindowProcW,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .lpszClassName = L"OrveltaWindow"};
        RegisterClassW(&description);
        return description.lpszClassName;
    }();
    return name;
}

}  // namespace

// WS_GROUP on every control keeps the arrow keys where they are; only option buttons drop it.
Window::Window(Window& parent, const Bounds& bounds, const Creation& creation) {
    Creation child = creation;
    child.style |= WS_CHILD | WS_VISIBLE | WS_GROUP;
    Create(parent.Handle(), ToPixels(bounds), child);
    SetFont({});
}

Window::Window(HWND owner, const Creation& creation) {
    Create(owner, {}, creation);
    topLevel_.Reset(handle_);
}

Window::~Window() {
    Untie();
}

Window* Window::FromHandle(HWND handle) {
    const auto found = bindings.find(handle);
    return found == bindings.end() ? nullptr : found->second.object;
}

std::wstring Window::Text() const {
    return GetCaption(handle_);
}

void Window::SetText(const std::wstring& text) {
    SetWindowTextW(handle_, text.c_str());
}

void Window::SetFont(const Font& font) {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(font)), TRUE);
}

void Window::Show(bool shown) {
    if (!shown) {
        PassFocusOn();
    }
    ShowWindow(handle_, shown ? SW_SHOW : SW_HIDE);
}

void Window::Enable(bool enabled) {
    if (!enabled) {
        PassFocusOn();
    }
    EnableWindow(handle_, enabled);
}

bool Window::IsShown() const {
    return GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE;
}

bool Window::IsEnabled() const {
    return IsWindowEnabled(handle_);
}

void Window::Focus() {
    // SetFocus would activate a form that is still hidden.
    Window* form = FromHandle(FormHandle());
    if (form && !form->IsShown()) {
        form->SetInitialFocus(handle_);
    } else {
        SetFocus(handle_);
    }
}

Bounds Window::GetBounds() const {
    RECT rect{};
    GetWindowRect(handle_, &rect);
    if (!topLevel_) {
        MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
    }
    return ToTwips(rect);
}

void Window::Move(const Bounds& bounds) {
    const RECT rect = ToPixels(bounds);
    MoveWindow(handle_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void Window::Invalidate() {
    InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH Window::BackgroundBrush() const {
    const Window* parent = topLevel_ ? nullptr : FromHandle(GetParent(handle_));
    return parent ? parent->BackgroundBrush() : GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(handle_, message, wParam, lParam);
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // By index, since a handler may add or remove attachments.
    for (size_t index = 0; index < attachments_.size(); ++index) {
        if (const std::optional<LRESULT> result =
                attachments_[index]->OnOwnerMessage(message, wParam, lParam)) {
            return *result;
        }
    }

    switch (message) {
        case WM_COMMAND:
            if (Window* control = FromHandle(reinterpret_cast<HWND>(lParam))) {
                control->OnCommand(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_NOTIFY: {
            auto& header = *reinterpret_cast<NMHDR*>(lParam);
            if (Window* control = FromHandle(header.hwndFrom); control && control != this) {
                return control->OnNotify(header);
            }
            break;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            if (const Window* control = FromHandle(reinterpret_cast<HWND>(lParam));
                control && control->ShowsParentBackground()) {
                return control->ColorChild(reinterpret_cast<HDC>(wParam));
            }
            break;
        case WM_ERASEBKGND:
            if (paintsItself_) {
                RECT client{};
                GetClientRect(handle_, &client);
                return FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrush());
            }
            break;
        case WM_PAINT:
            if (paintsItself_) {
                PAINTSTRUCT paint{};
                Paint(BeginPaint(handle_, &paint));
                EndPaint(handle_, &paint);
                return 0;
            }
            break;
        case WM_PRINTCLIENT:
            if (paintsItself_) {
                Paint(reinterpret_cast<HDC>(wParam));
                return 0;
            }
            break;
        default:
            break;
    }
    return CallClassProcedure(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Route(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Window* window = FromHandle(handle);
    if (message == WM_NCDESTROY) {
        if (window) {
            std::ignore = window->topLevel_.Release();
            window->Untie();
        }
        const LRESULT result = CallClassProcedure(handle, message, wParam, lParam);
        bindings.erase(handle);
        return result;
    }
    if (!window) {
        return CallClassProcedure(handle, message, wParam, lParam);
    }
    try {
        return window->OnMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowPlainBox(L"The last action could not be completed: " + FromAnsi(error.what()), kProductName,
                     MB_ICONERROR);
        return 0;
    }
}

void Window::Create(HWND parent, const RECT& rect, const Creation& creation) {
    paintsItself_ = creation.windowClass == nullptr;
    handle_ =
        CreateWindowExW(creation.exStyle, paintsItself_ ? PlainWindowClass() : creation.windowClass,
                        creation.text.c_str(), creation.style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) {
        throw std::runtime_error("a window could not be created.");
    }
    bindings[handle_] = {this, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(handle_, GWLP_WNDPROC))};
    // Through WNDPROC first, so that a 32-bit build refuses a procedure without the system's calling
    // convention, which the cast to a number would let through.
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(static_cast<WNDPROC>(Route)));
}

// Route stays in place, since a tool tip may have chained its own procedure on top of it.
void Window::Untie() {
    if (handle_) {
        bindings[std::exchange(handle_, nullptr)].object = nullptr;
    }
}

void Window::PassFocusOn() {
    const auto isInside = [this](HWND window) { return window == handle_ || IsChild(handle_, window); };
    HWND focus = GetFocus();
    if (topLevel_ || !isInside(focus)) {
        return;
    }
    HWND form = FormHandle();
    HWND next = focus;
    // Bounded, since the walk need not come back to a control that is no tab stop.
    for (size_t left = ListWindowHandles(handle_).size() + 1; left > 0 && isInside(next); --left) {
        next = GetNextDlgTabItem(form, next, FALSE);
    }
    SetFocus(next && !isInside(next) ? next : form);
}

LRESULT Window::ColorChild(HDC dc) const {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor().value_or(GetSysColor(COLOR_BTNTEXT)));
    return reinterpret_cast<LRESULT>(BackgroundBrush());
}

void Window::Paint(HDC dc) {
    RECT client{};
    GetClientRect(handle_, &client);
    OnPaint(dc, client);
}

Attachment::Attachment(Window& owner) : owner_(owner) {
    owner_.attachments_.push_back(this);
}

Attachment::~Attachment() {
    std::erase(owner_.attachments_, this);
}

}  // namespace orvelta::ui
