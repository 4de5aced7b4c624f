#pragma once

#include "editor/document/prompts.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// Tells the user every reason why the current macro cannot become a favourite.
[[nodiscard]] bool CheckCanAddFavorite(const Workspace& workspace, Prompts& prompts);

// A running tray launcher is started afresh, so that it lets go of the hot key.
void RemoveFromFavorites(Workspace& workspace, Prompts& prompts);

}  // namespace orvelta::editor
