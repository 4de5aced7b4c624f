#pragma once

#include <cstdint>

#include "common/ui/window.h"

namespace orvelta::ui {

class ProgressBar : public Window {
public:
    ProgressBar(Window& parent, const Bounds& bounds);

    void SetProgress(std::uint64_t value, std::uint64_t maximum);

private:
    std::uint64_t maximum_ = 0;
};

}  // namespace orvelta::ui
