#include "tests/support/window.h"

#include <algorithm>

#include "tests/support/agent/client.h"
#include "tests/support/dialogs.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<Window>*>(windows)->emplace_back(window);
    return TRUE;
}

Window FindTopLevel(const std::function<bool(const Window&)>& matches) {
    const std::vector<Window> windows = TopLevelWindows();
    const auto found = std::ranges::find_if(windows, matches);
    return found == windows.end() ? Window() : *found;
}

bool HasTitle(const Window& window, std::wstring_view title) {
    return window.Caption() == title && !IsMessageBox(window);
}

}  // namespace

DWORD Window::ProcessId() const {
    DWORD id = 0;
    GetWindowThreadProcessId(handle_, &id);
    return id;
}

DWORD Window::ThreadId() const {
    return GetWindowThreadProcessId(handle_, nullptr);
}

std::wstring Window::ClassName() const {
    wchar_t name[MAX_PATH] = {};
    GetClassNameW(handle_, name, MAX_PATH);
    return name;
}

Window Window::TopLevel() const {
    return Window(GetAncestor(handle_, GA_ROOT));
}

std::vector<Window> Window::VisibleChildren() const {
    std::vector<Window> children;
    if (handle_) {
        EnumChildWindows(handle_, Collect, reinterpret_cast<LPARAM>(&children));
    }
    std::erase_if(children, [](const Window& child) { return !child.IsVisible(); });
    return children;
}

std::wstring Window::Caption() const {
    constexpr int kLongest = 4096;
    wchar_t caption[kLongest] = {};
    InternalGetWindowText(handle_, caption, kLongest);
    return caption;
}

std::wstring Window::Text() const {
    std::wstring text(Send(WM_GETTEXTLENGTH) + 1, L'\0');
    text.resize(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

bool Window::Exists() const {
    return IsWindow(handle_);
}

bool Window::IsVisible() const {
    return IsWindowVisible(handle_);
}

bool Window::IsEnabled() const {
    return Exists() && IsWindowEnabled(handle_) &&
           (handle_ == TopLevel().handle_ || Window(GetParent(handle_)).IsEnabled());
}

bool Window::IsForeground() const {
    return GetForegroundWindow() == handle_;
}

bool Window::HasFocus() const {
    GUITHREADINFO info{.cbSize = sizeof info};
    return Exists() && GetGUIThreadInfo(ThreadId(), &info) &&
           (info.hwndFocus == handle_ || IsChild(handle_, info.hwndFocus));
}

RECT Window::Bounds() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    return bounds;
}

POINT Window::ToScreen(POINT inClientArea) const {
    ClientToScreen(handle_, &inClientArea);
    return inClientArea;
}

void Window::Activate() const {
    const Window top = TopLevel();
    Await(Concat(Quoted(top.Caption()), L" to come to the front"), [&] {
        if (!top.IsForeground()) {
            SetForegroundWindow(top.handle_);
            top.CatchUp();
        }
        return top.IsForeground();
    });
}

void Window::Close() const {
    WaitUntilEnabled();
    Post(WM_SYSCOMMAND, SC_CLOSE);
}

void Window::WaitUntilGone() const {
    const DWORD thread = ThreadId();
    Await(Concat(Quoted(Caption()), L" to go"), [this] { return !IsVisible(); });
    agent::CatchUp(thread);
}

void Window::RealClick(Mouse click) const {
    RECT client{};
    GetClientRect(handle_, &client);
    RealClick(CentreOf(client), click);
}

void Window::RealClick(POINT inClientArea, Mouse click) const {
    WaitUntilEnabled();
    Activate();
    ClickAt(ToScreen(inClientArea), click);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(handle_, message, wParam, lParam, SMTO_NORMAL,
                             static_cast<UINT>(kPatience.count()), &result)) {
        Fail(Exists() ? L"A window does not answer" : L"A window is gone");
    }
    return static_cast<LRESULT>(result);
}

void Window::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    const DWORD thread = ThreadId();
    if (!thread || !PostMessageW(handle_, message, wParam, lParam)) {
        Fail(L"A window is gone");
    }
    agent::CatchUp(thread);
}

void Window::CatchUp() const {
    agent::CatchUp(ThreadId());
}

void Window::WaitUntilEnabled() const {
    Await(Concat(ClassName(), L' ', Quoted(Caption()), L" to be enabled"), [this] { return IsEnabled(); });
}

std::vector<Window> TopLevelWindows() {
    std::vector<Window> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

Window WaitForWindowThat(std::wstring_view description, const std::function<bool(const Window&)>& matches) {
    const Window window = Await(description, [&] {
        return FindTopLevel(
            [&](const Window& candidate) { return candidate.IsVisible() && matches(candidate); });
    });
    window.CatchUp();
    return window;
}

Window WaitForWindow(std::wstring_view title) {
    return WaitForWindowThat(L"the window " + Quoted(title),
                             [&](const Window& window) { return HasTitle(window, title); });
}

Window WaitForWindowStarting(std::wstring_view startOfTitle) {
    return WaitForWindowThat(L"a window whose title starts with " + Quoted(startOfTitle),
                             [&](const Window& window) {
                                 return window.Caption().starts_with(startOfTitle) && !IsMessageBox(window);
                             });
}

Window WaitForHiddenWindow(std::wstring_view title) {
    return Await(L"the hidden window " + Quoted(title), [&] {
        return FindTopLevel(
            [&](const Window& window) { return !window.IsVisible() && HasTitle(window, title); });
    });
}

bool IsWindowShown(std::wstring_view title) {
    return static_cast<bool>(
        FindTopLevel([&](const Window& window) { return window.IsVisible() && HasTitle(window, title); }));
}

std::wstring PlainCaption(std::wstring_view caption) {
    TextList pieces = Split(caption.substr(0, caption.find(L'\t')), L"&&");
    for (std::wstring& piece : pieces) {
        std::erase(piece, L'&');
    }
    return Trim(Join(pieces, L"&"));
}

size_t PositionOf(const TextList& entries, std::wstring_view wanted) {
    auto found = std::ranges::find(entries, wanted);
    if (found == entries.end()) {
        found = std::ranges::find(entries, PlainCaption(wanted), PlainCaption);
    }
    if (found == entries.end()) {
        Fail(Concat(L"There is no ", Quoted(wanted), L" among [", Join(entries, L"] ["), L']'));
    }
    return found - entries.begin();
}

}  // namespace orvelta::test
