#pragma once

#include "editor/document/prompts.h"
#include "editor/document/schedule/scheduled_job.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// Tells the user when the current macro cannot be scheduled.
[[nodiscard]] bool CheckCanSchedule(const Workspace& workspace, Prompts& prompts);

// Schedules the current macro in place of any earlier schedule. When it cannot, it tells the user why and
// leaves everything as it was.
[[nodiscard]] bool AddScheduledTask(const Schedule& schedule, MacroHost& host, Prompts& prompts);

void RemoveSchedule(Workspace& workspace, Prompts& prompts);

}  // namespace orvelta::editor
