#pragma once

#include "runner/executors/run_host.h"

namespace orvelta::runner {

// The items that the editor offers under "More settings".
void RunSettingItem(const MacroItem& item, RunHost& host);

}  // namespace orvelta::runner
