#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/unique_handle.h"

namespace orvelta {

struct RunningProcess {
    DWORD id = 0;
    std::wstring exeName;  // Without its folder, in the letter case that Windows reports.
};

// Empty after a failure.
std::vector<RunningProcess> ListProcesses();

// Ends every process whose whole executable name is this one in any letter case, and returns how many.
// It does not wait for them to be gone.
size_t KillProcessByName(std::wstring_view exeName);

// At once, with exit code 0.
[[nodiscard]] bool KillProcess(HANDLE process);

// The caller quotes the program (JoinCommandLine). An empty folder means our own current one; `show` is a
// SW_ value. A program that needs elevation is handed to the shell, which asks the user. Null when nothing
// was started.
[[nodiscard]] KernelHandle StartProcess(const std::wstring& commandLine, const std::wstring& folder = {},
                                        int show = SW_SHOWNORMAL);

// As StartProcess, but a program that needs elevation is not started: it might run under another account.
[[nodiscard]] KernelHandle StartProcessAsSelf(const std::wstring& commandLine, const std::wstring& folder,
                                              int show);

// Handles no window messages meanwhile. True when the process has ended; false at once for a null handle.
bool WaitForProcess(HANDLE process, std::optional<std::chrono::milliseconds> limit = {});

// Empty while the process runs.
[[nodiscard]] std::optional<DWORD> GetExitCode(HANDLE process);

}  // namespace orvelta
