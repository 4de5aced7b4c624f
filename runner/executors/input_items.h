#pragma once

#include "runner/executors/run_host.h"

// Typing and clicking.
namespace orvelta::runner {

void RunKeystrokeItem(const MacroItem& item, RunHost& host);
void RunMouseItem(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
