#pragma once

#include <windows.h>

#include <optional>

#include "editor/dialogs/editor_options.h"

namespace orvelta::editor {

// After Ok the options are stored, and returned for the main window to apply.
[[nodiscard]] std::optional<EditorOptions> ShowOptionsDialog(HWND owner);

}  // namespace orvelta::editor
