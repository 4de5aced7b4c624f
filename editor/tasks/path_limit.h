#pragma once

#include "common/store/macro_item.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

// Every task editor's last check: a file or folder that the item hands to Windows, to start it or to act on
// it, is no longer than Windows takes. The runner would start nothing for it.
Refusal RefuseLongPaths(const MacroItem& item);

}  // namespace orvelta::editor
