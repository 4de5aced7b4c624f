#include "common/ui/message_loop.h"

#include <algorithm>

#include "common/ui/form.h"

namespace orvelta::ui {
namespace {

// WM_QUIT arrives only once, but has to unwind every nested loop.
bool quitting = false;

void Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        quitting = true;
        return;
    }
    auto* form = dynamic_cast<Form*>(Window::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
    if (!form || !form->PreviewMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

void ProcessPendingMessages() {
    MSG message{};
    while (!quitting && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        Dispatch(message);
    }
}

void RunMessageLoop(const Condition& done) {
    MSG message{};
    while (!quitting && !done() && GetMessageW(&message, nullptr, 0, 0) != -1) {
        Dispatch(message);
    }
}

bool SafeSleep(std::chrono::milliseconds duration, const Condition& interrupted) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration;
    for (;;) {
        ProcessPendingMessages();
        if (quitting || (interrupted && interrupted())) {
            return false;
        }
        const auto left = ceil<milliseconds>(end - steady_clock::now());
        if (left <= 0ms) {
            return true;
        }
        // Windows takes at most 49 days in one wait.
        const auto step = static_cast<DWORD>(std::min<milliseconds>(left, 24h).count());
        if (MsgWaitForMultipleObjectsEx(0, nullptr, step, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_FAILED) {
            Sleep(step);
        }
    }
}

void WakeMessageLoop() {
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

bool IsQuitting() {
    return quitting;
}

}  // namespace orvelta::ui
