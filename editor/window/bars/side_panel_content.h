#pragma once

#include "editor/window/bars/side_panel.h"

namespace orvelta::editor {

// Gives the panel its stored look and its two groups: "SPECIAL", with a link for each thing that can be
// added, and "DET", with the texts "NAM", "FAV", "HOT" and "SCH".
void FillSidePanel(SidePanel& panel);

}  // namespace orvelta::editor
