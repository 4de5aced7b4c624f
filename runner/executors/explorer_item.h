#pragma once

#include "runner/executors/run_host.h"

namespace orvelta::runner {

// Copies, moves, renames, deletes, opens or creates files and folders, or starts a transfer.
void RunExplorerItem(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
