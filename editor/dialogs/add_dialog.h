#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orvelta::editor {

// Asks what to add. Returns the side panel's key for it, such as "APPS", once the dialog has closed.
[[nodiscard]] std::optional<std::wstring> ShowAddDialog(HWND owner);

}  // namespace orvelta::editor
