#pragma once

#include "runner/executors/run_host.h"

// The boxes of the "Alert" setting. Each holds the run until it is answered.
namespace orvelta::runner {

// No passes over the next item.
void AskAboutNextItem(const MacroItem& item, RunHost& host);

// No stops the run.
void AskAboutRest(const MacroItem& item, RunHost& host);

void ShowReminder(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
