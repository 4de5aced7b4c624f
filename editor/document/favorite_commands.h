#pragma once

#include "editor/document/prompts.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// Tells the user every reason why the current macro cannot become a favourite.
[[nodiscard]] bool CheckCanAddFavorite(const Workspace& workspace, Prompts& prompts);

// Both start a running tray launcher afresh, so that it takes or lets go of the hot key.
[[nodiscard]] bool AddToFavorites(const std::wstring& hotKey, MacroHost& host, Prompts& prompts);
void RemoveFromFavorites(Workspace& workspace, Prompts& prompts);

}  // namespace orvelta::editor
