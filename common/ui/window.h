#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base/unique_handle.h"
#include "common/ui/fonts.h"
#include "common/ui/twips.h"

namespace orvelta::ui {

// What a control calls when something happens to it. Unlike a plain std::function it may be left unset.
class Action {
public:
    Action() = default;
    template <std::invocable Callable>
    requires(!std::same_as<Callable, Action>) Action(Callable callable) : callable_(std::move(callable)) {}

    explicit operator bool() const { return static_cast<bool>(callable_); }

    void operator()() const {
        if (callable_) {
            callable_();
        }
    }

private:
    std::function<void()> callable_;
};

class Attachment;

// The base of every window and control: it creates the window, routes its messages to the object, and unties
// the two before either goes. Controls are members of their window, and the order in which they are declared
// is their tab order.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Null for a window that is not one of ours.
    static Window* FromHandle(HWND handle);

    HWND Handle() const { return handle_; }

    // The top-level window that this one is, or is in.
    HWND FormHandle() const { return GetAncestor(handle_, GA_ROOT); }

    std::wstring Text() const;
    virtual void SetText(const std::wstring& text);
    void SetFont(const Font& font);

    // Hiding or disabling the control that has the focus passes the focus on.
    virtual void Show(bool shown = true);
    void Hide() { Show(false); }
    virtual void Enable(bool enabled = true);

    // The window's own state, whatever that of its parents.
    bool IsShown() const;
    bool IsEnabled() const;

    // In a form that is not shown yet, the control gets the focus when it is.
    void Focus();

    // The outer rectangle within the parent, or on the screen for a form.
    Bounds GetBounds() const;
    void Move(const Bounds& bounds);
    void Invalidate();

    // How the control follows the size of its form: see clsLayout.
    const std::wstring& Tag() const { return tag_; }
    void SetTag(std::wstring tag) { tag_ = std::move(tag); }

    // What shows behind labels and check boxes: by default that of the parent.
    virtual HBRUSH BackgroundBrush() const;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

protected:
    struct Creation {
        // Null for a window that paints itself.
        const wchar_t* windowClass = nullptr;
        std::wstring text;
        DWORD style = 0;
        DWORD exStyle = 0;
    };

    // A visible child window.
    Window(Window& parent, const Bounds& bounds, const Creation& creation);

    // A hidden top-level window.
    Window(HWND owner, const Creation& creation);

    // Overrides pass on to their base what they do not handle.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // What a control tells its parent comes back to the control itself.
    virtual void OnCommand(UINT /*code*/) {}
    virtual LRESULT OnNotify(NMHDR& /*header*/) { return 0; }
    virtual std::optional<COLORREF> TextColor() const { return std::nullopt; }
    virtual bool ShowsParentBackground() const { return false; }

    // For windows that paint themselves; the background has been filled.
    virtual void OnPaint(HDC /*dc*/, const RECT& /*client*/) {}

    virtual void SetInitialFocus(HWND /*control*/) {}

private:
    friend Attachment;

    static LRESULT CALLBACK Route(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    void Create(HWND parent, const RECT& rect, const Creation& creation);
    void Untie();
    void PassFocusOn();
    LRESULT ColorChild(HDC dc) const;
    void Paint(HDC dc);

    HWND handle_ = nullptr;
    // Only a top-level window is destroyed by its object; a child goes with its parent.
    WindowHandle topLevel_;
    bool paintsItself_ = false;
    std::wstring tag_;
    std::vector<Attachment*> attachments_;
};

// Something without a window of its own that lives on its owner's messages: a timer, a hot key, a
// notification icon. It must not outlive the owner, which a member of the owner never does.
class Attachment {
public:
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

protected:
    explicit Attachment(Window& owner);
    virtual ~Attachment();

    HWND OwnerHandle() const { return owner_.Handle(); }

    // A result ends the handling of the message.
    virtual std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

private:
    friend Window;

    Window& owner_;
};

}  // namespace orvelta::ui
