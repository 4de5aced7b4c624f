#include "tests/support/wait.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "tests/support/screenshot.h"
#include "tests/support/window.h"

namespace orvelta::test {
namespace {

constexpr DWORD kLongestPause = 25;

void HandleMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring DescribeOpenWindows() {
    std::wstring text;
    for (const Window& window : TopLevelWindows()) {
        if (!window.IsVisible() || window.ClassName() == L"Shell_TrayWnd") {
            continue;
        }
        text += Concat(L"\n  open window ", Quoted(window.Caption()), L':');
        for (const Window& child : window.VisibleChildren()) {
            if (const std::wstring caption = child.Caption(); !caption.empty()) {
                text += Concat(L" [", caption, L']');
            }
        }
    }
    return text + L'\n';
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (DWORD pause = 1;; pause = std::min(pause * 2, kLongestPause)) {
        // Read before the condition, which so gets a last chance however long this thread was held up.
        const bool late = std::chrono::steady_clock::now() >= deadline;
        if (condition()) {
            return true;
        }
        if (late) {
            return false;
        }
        Sleep(pause);
        HandleMessages();
    }
}

bool StaysTrue(const std::function<bool()>& condition, std::chrono::milliseconds duration) {
    return !WaitFor([&] { return !condition(); }, duration);
}

void Fail(std::wstring_view reason) {
    // Now, because the unwinding ends the programs.
    ScreenshotFailure();
    throw std::runtime_error(ToUtf8(Concat(reason, DescribeOpenWindows())));
}

std::string ToUtf8(std::wstring_view text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

}  // namespace orvelta::test
