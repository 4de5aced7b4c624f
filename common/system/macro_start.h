#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Every program that runs a macro does it here, so that a run that cannot begin is never passed over in
// silence.
namespace orvelta {

// Runs a macro from its pointer file: through the shell while the file type is this installation's, and
// otherwise, or when the shell fails, with the runner of the installation folder itself. ERROR_SUCCESS once
// the runner has started, else the reason why it could not be.
[[nodiscard]] DWORD StartMacroFile(const std::wstring& pointerPath, HWND owner);

// Runs a stored macro by its name with the runner of the installation folder. As StartMacroFile.
[[nodiscard]] DWORD StartMacroByName(std::wstring_view name);

// What the user is told when no runner started. The caption names the macro as the user sees it.
std::wstring RunFailureMessage(std::wstring_view caption, DWORD error);

}  // namespace orvelta
