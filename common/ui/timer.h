#pragma once

#include <chrono>

#include "common/ui/window.h"

namespace orvelta::ui {

// A window timer that starts stopped. While its action handles messages, further ticks are dropped.
// The action may stop or restart the timer but must not destroy it.
class Timer : Attachment {
public:
    Timer(Window& owner, Action onTick);
    ~Timer() override;

    // Also restarts a timer that is running.
    void Start(std::chrono::milliseconds interval);
    void Stop();
    bool IsRunning() const { return running_; }

private:
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Action onTick_;
    bool running_ = false;
    bool ticking_ = false;
};

}  // namespace orvelta::ui
