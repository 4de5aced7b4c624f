#pragma once

#include <optional>
#include <string>

#include "common/base/unique_handle.h"

// Asking the shell to open and to recycle. Failures are returned, never shown.
namespace orvelta {

// Performs the default verb on a program, document, folder or address. Does nothing for an empty file.
[[nodiscard]] bool ShellOpen(const std::wstring& file, const std::wstring& parameters = {},
                             const std::wstring& folder = {}, int show = SW_SHOWNORMAL, HWND owner = nullptr);

// As ShellOpen, for callers that want the process. The handle is null when the shell handed the file to a
// program that was already running. After a failure GetLastError gives the reason.
[[nodiscard]] std::optional<KernelHandle> ShellStart(const std::wstring& file, const std::wstring& parameters,
                                                     const std::wstring& folder, int show,
                                                     HWND owner = nullptr);

// `show` counts only with parameters or a folder, and then a program is started hidden in spite of it.
[[nodiscard]] bool ShellExecuteFile(const std::wstring& file, int show, const std::wstring& parameters,
                                    const std::wstring& folder, const std::wstring& verb, HWND owner);

enum class Progress { Shown, Hidden };

// Moves one file or folder to the Recycle Bin without asking. Where the bin cannot take it, the shell asks
// before it deletes for good. Does nothing for an empty path, a drive or a path with wildcards.
[[nodiscard]] bool RecycleFile(const std::wstring& path, Progress progress = Progress::Hidden);

}  // namespace orvelta
