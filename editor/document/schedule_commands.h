#pragma once

#include "editor/document/prompts.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// Tells the user when the current macro cannot be scheduled.
[[nodiscard]] bool CheckCanSchedule(const Workspace& workspace, Prompts& prompts);

void RemoveSchedule(Workspace& workspace, Prompts& prompts);

}  // namespace orvelta::editor
