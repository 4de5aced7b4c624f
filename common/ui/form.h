#pragma once

#include <optional>
#include <string>

#include "common/ui/help.h"
#include "common/ui/window.h"

namespace orvelta::ui {

// Frames, as window styles.
inline constexpr DWORD kDialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kSizableFrame = WS_OVERLAPPEDWINDOW;
inline constexpr DWORD kNoFrame = WS_POPUP;

// A top-level window. The derived constructor loads it while it is still hidden; it is destroyed with the
// object, not by Close.
class Form : public Window {
public:
    struct Shape {
        std::wstring caption;
        // Of the client area, in twips.
        int width = 0;
        int height = 0;
        DWORD frame = kDialogFrame;
        bool movable = true;
    };

    // Shows the form, with its owner disabled, and handles messages until it is closed or the program is told
    // to quit. A form that was closed while it loaded never appears.
    void ShowModal(int showCommand = SW_SHOW);

    // The same without showing it: the life of a resident program.
    void RunHidden();

    // Hides the form and ends ShowModal or RunHidden, here and in every form that it owns.
    void Close();
    bool IsClosed() const;

    // The innermost form in ShowModal, or null.
    static Form* Innermost();

    // The message loop offers every message here first. True when it has been dealt with.
    virtual bool PreviewMessage(MSG& message);

protected:
    // Centred over the owner, or without one on the screen.
    Form(HWND owner, const Shape& shape);

    // The form sees these keys before any of its controls does, except for an open drop-down list.
    // Enter presses the push button that has the focus; anywhere else it comes here, and does nothing unless
    // the form has a main action.
    virtual void OnEnter() {}
    // Escape acts as the close box, and so does nothing in a form without a frame.
    virtual void OnEscape();

    // The close box, Alt+F4, or a WM_CLOSE from another program.
    virtual void OnCloseRequest() { Close(); }

    // Once, from Close.
    virtual void OnClosed() {}

    // In twips. A form that is shown keeps its top left corner, as far as the work area allows; one that is
    // not is centred again.
    void SetClientSize(int width, int height);

    // In twips: the tallest client area with which the form still fits into the work area of its screen.
    int LargestClientHeight() const;

    // What F1 opens; without a topic it does nothing.
    void SetHelpTopic(HelpTopic topic) { helpTopic_ = topic; }
    void ShowHelpTopic() const;

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetInitialFocus(HWND control) override { lastFocus_ = control; }
    void PressEnter();
    void RememberFocus();
    void RestoreFocus();

    HWND owner_;
    bool movable_;
    HWND lastFocus_ = nullptr;
    bool closed_ = false;
    // While this form, as a modal one, keeps its owner disabled.
    bool blocksOwner_ = false;
    std::optional<HelpTopic> helpTopic_;
};

// Shows the form, restores it, minimises it and hides it, which lets Windows trim the program's memory.
void ReloadForm(Form& form);

}  // namespace orvelta::ui
