#pragma once

#include "editor/document/macro_commands.h"
#include "editor/document/prompts.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

enum class BackupMode { BAll, BCurrent, Restore };

// Asks for the file, and tells the user how it went.
void BackupRestoreMacros(BackupMode mode, MacroCommands& macros, Workspace& workspace, Prompts& prompts);

}  // namespace orvelta::editor
