#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"
#include "tests/support/input.h"

namespace orvelta::test {

// Any window of any process. It owns nothing, so copy it freely.
class Window {
public:
    Window() = default;
    explicit Window(HWND handle) : handle_(handle) {}

    // Whether a search found something.
    explicit operator bool() const { return handle_ != nullptr; }
    bool operator==(const Window&) const = default;

    HWND Handle() const { return handle_; }
    DWORD ProcessId() const;
    DWORD ThreadId() const;
    std::wstring ClassName() const;
    Window TopLevel() const;

    // At any depth, in tab order.
    std::vector<Window> VisibleChildren() const;

    // The title, or the caption of a button or label. Unlike Text it works while the program is blocked.
    std::wstring Caption() const;
    std::wstring Text() const;

    bool Exists() const;
    bool IsVisible() const;
    // False as well inside a disabled panel or window.
    bool IsEnabled() const;
    bool IsForeground() const;
    bool HasFocus() const;

    // Both in screen coordinates.
    RECT Bounds() const;
    POINT ToScreen(POINT inClientArea) const;

    // Makes the top-level window the one that gets the keys.
    void Activate() const;

    // As the close button does.
    void Close() const;

    // Until it is destroyed or hidden.
    void WaitUntilGone() const;

    // Real clicks, with the window brought to the front first.
    void RealClick(Mouse click = Mouse::Left) const;
    void RealClick(POINT inClientArea, Mouse click = Mouse::Left) const;

    // For questions. A pointer for a common control must come from Remote.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // For actions: returns once the message is handled or its handler shows a modal window.
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Waits until the window's thread has handled what was posted, typed and clicked so far.
    void CatchUp() const;

protected:
    // A user cannot work what is disabled, so neither can a test.
    void WaitUntilEnabled() const;

private:
    HWND handle_ = nullptr;
};

// From the top of the z-order, hidden ones included.
std::vector<Window> TopLevelWindows();

// The topmost visible window that passes the test, once it is ready for input.
Window WaitForWindowThat(std::wstring_view description, const std::function<bool(const Window&)>& matches);

// By title, compared exactly. A message box never matches, whatever its title.
Window WaitForWindow(std::wstring_view title);
Window WaitForWindowStarting(std::wstring_view startOfTitle);
Window WaitForHiddenWindow(std::wstring_view title);
bool IsWindowShown(std::wstring_view title);

// A caption as the user reads it: without access marks, a shortcut after a tab, and blanks around it.
std::wstring PlainCaption(std::wstring_view caption);

// The position of the first entry that equals the wanted one, or failing that of the first with the same
// plain caption. When there is none, the test ends.
size_t PositionOf(const TextList& entries, std::wstring_view wanted);

}  // namespace orvelta::test
