#include "tests/support/button_log.h"

#include <future>
#include <stdexcept>

namespace orvelta::test {
namespace {

// A hook procedure takes no argument of ours.
ButtonLog* listening = nullptr;

bool IsButtonMessage(WPARAM message) {
    return message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK;
}

}  // namespace

ButtonLog::ButtonLog() {
    std::promise<DWORD> started;
    listening = this;
    thread_ = std::thread([this, &started] {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // The queue must exist before anyone posts.
        const HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, Listen, GetModuleHandleW(nullptr), 0);
        started.set_value(hook ? GetCurrentThreadId() : 0);
        while (hook && GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
        if (hook) {
            UnhookWindowsHookEx(hook);
        }
    });
    threadId_ = started.get_future().get();
    if (threadId_ == 0) {
        thread_.join();
        throw std::runtime_error("The mouse could not be listened to.");
    }
}

ButtonLog::~ButtonLog() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    listening = nullptr;
}

std::vector<UINT> ButtonLog::Events() const {
    const std::lock_guard lock(mutex_);
    return events_;
}

LRESULT CALLBACK ButtonLog::Listen(int code, WPARAM message, LPARAM event) noexcept {
    if (code == HC_ACTION && IsButtonMessage(message) && listening) {
        const std::lock_guard lock(listening->mutex_);
        listening->events_.push_back(static_cast<UINT>(message));
    }
    return CallNextHookEx(nullptr, code, message, event);
}

}  // namespace orvelta::test
