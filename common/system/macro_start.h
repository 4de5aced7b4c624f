#pragma once

#include <windows.h>

#include <string>

namespace orvelta {

// Runs a macro from its pointer file: through the shell while the file type is this installation's, and
// otherwise, or when the shell fails, with the runner of the installation folder itself. ERROR_SUCCESS once
// the runner has started, else the reason why it could not be.
[[nodiscard]] DWORD StartMacroFile(const std::wstring& pointerPath, HWND owner);

}  // namespace orvelta
