#include "common/ui/timer.h"

#include <algorithm>

namespace orvelta::ui {

Timer::Timer(Window& owner, Action onTick) : Attachment(owner), onTick_(std::move(onTick)) {}

Timer::~Timer() {
    Stop();
}

void Timer::Start(std::chrono::milliseconds interval) {
    const auto period = std::clamp<std::int64_t>(interval.count(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    running_ = SetTimer(OwnerHandle(), Id(), static_cast<UINT>(period), nullptr) != 0;
}

void Timer::Stop() {
    if (std::exchange(running_, false)) {
        KillTimer(OwnerHandle(), Id());
    }
}

std::optional<LRESULT> Timer::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message != WM_TIMER || wParam != Id()) {
        return std::nullopt;
    }
    if (running_ && !std::exchange(ticking_, true)) {
        onTick_();
        ticking_ = false;
    }
    return 0;
}

}  // namespace orvelta::ui
