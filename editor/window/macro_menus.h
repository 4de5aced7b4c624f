#pragma once

#include <span>

#include "common/store/favorites.h"
#include "editor/window/bars/command_bars.h"

// The menu entries that stand for macros. Entry n is position n of its list.
namespace orvelta::editor {

void UpdateMRUMenu(CommandBars& bars, const TextList& names);
void UpdateFavoritesMenu(CommandBars& bars, std::span<const Favorite> favorites);

}  // namespace orvelta::editor
