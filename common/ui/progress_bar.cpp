#include "common/ui/progress_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>

namespace orvelta::ui {

ProgressBar::ProgressBar(Window& parent, const Bounds& bounds) : Window(parent, bounds, {PROGRESS_CLASSW}) {}

void ProgressBar::SetProgress(std::uint64_t value, std::uint64_t maximum) {
    // The control counts in 31 bits, and files are larger than that.
    const std::uint64_t unit = maximum / std::numeric_limits<int>::max() + 1;
    if (std::exchange(maximum_, maximum) != maximum) {
        Send(PBM_SETRANGE32, 0, static_cast<LPARAM>(maximum / unit));
    }
    Send(PBM_SETPOS, static_cast<WPARAM>(std::min(value, maximum) / unit));
}

}  // namespace orvelta::ui
