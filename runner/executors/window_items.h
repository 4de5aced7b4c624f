#pragma once

#include "runner/executors/run_host.h"

// Closing and activating the windows of other programs.
namespace orvelta::runner {

void RunUnloadItem(const MacroItem& item, RunHost& host);
void RunActiveItem(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
