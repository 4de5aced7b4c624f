#pragma once

#include "runner/executors/run_host.h"

namespace orvelta::runner {

// Saves the screen or the foreground window as the bitmap or JPEG file that the item names.
void RunCapture(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
