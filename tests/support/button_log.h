#pragma once

#include <windows.h>

#include <mutex>
#include <thread>
#include <vector>

// Every press and release of a mouse button that reaches the system, from whichever program, as the
// mouse driver's own would: WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN and so on, in order.
namespace orvelta::test {

class ButtonLog {
public:
    // Returns once it is listening.
    ButtonLog();
    ~ButtonLog();

    ButtonLog(const ButtonLog&) = delete;
    ButtonLog& operator=(const ButtonLog&) = delete;

    std::vector<UINT> Events() const;

private:
    static LRESULT CALLBACK Listen(int code, WPARAM message, LPARAM event) noexcept;

    mutable std::mutex mutex_;
    std::vector<UINT> events_;
    DWORD threadId_ = 0;
    // A low-level hook is called on the thread that set it, which must be waiting for messages.
    std::thread thread_;
};

}  // namespace orvelta::test
