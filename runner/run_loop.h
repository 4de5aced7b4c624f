#pragma once

#include <functional>
#include <span>
#include <string>

#include "common/store/macro_item.h"
#include "runner/executors/run_host.h"

namespace orvelta::runner {

struct RunProgress {
    // From 1; 0 before the first item.
    size_t number = 0;
    size_t count = 0;
    // Empty for an item of an unknown kind.
    std::wstring itemText;
};

enum class RunEnd { Finished, Stopped };

// Executes the items in order and reports each before it acts. A stop takes effect before the next item, so
// one during the last item still counts as finished.
RunEnd RunAllItems(std::span<const MacroItem> items, RunHost& host,
                   const std::function<void(const RunProgress&)>& report);

}  // namespace orvelta::runner
