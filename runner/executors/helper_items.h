#pragma once

#include "runner/executors/run_host.h"

// Items that are handed to a task program, which reads their fields from the store by itself.
namespace orvelta::runner {

// Neither waits: the delay of these items is their program's interval.
void RunCycleItem(const MacroItem& item, RunHost& host);
void RunWatchItem(const MacroItem& item, RunHost& host);

// Starts the upload or download at once, and waits for its end when the item says so.
void RunTransfer(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
