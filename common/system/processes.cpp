#include "common/system/processes.h"

#include <tlhelp32.h>

#include <algorithm>

#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/api_values.h"
#include "common/system/shell.h"

namespace orvelta {
namespace {

// ERROR_ELEVATION_REQUIRED, which the MinGW headers lack.
constexpr DWORD kElevationRequired = 740;

}  // namespace

std::vector<RunningProcess> ListProcesses() {
    std::vector<RunningProcess> processes;
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (bool found = snapshot && Process32FirstW(snapshot.Get(), &entry); found;
         found = Process32NextW(snapshot.Get(), &entry)) {
        processes.push_back({entry.th32ProcessID, entry.szExeFile});
    }
    return processes;
}

size_t KillProcessByName(std::wstring_view exeName) {
    if (exeName.empty()) {
        return 0;
    }
    std::vector<RunningProcess> processes = ListProcesses();
    // When the name is our own, we must outlive the others to end them.
    std::partition(processes.begin(), processes.end(),
                   [](const RunningProcess& process) { return process.id != GetCurrentProcessId(); });
    size_t killed = 0;
    for (const RunningProcess& process : processes) {
        if (EqualsNoCase(process.exeName, exeName)) {
            const KernelHandle handle(OpenProcess(PROCESS_TERMINATE, FALSE, process.id));
            killed += KillProcess(handle.Get()) ? 1 : 0;
        }
    }
    return killed;
}

bool KillProcess(HANDLE process) {
    return process && TerminateProcess(process, 0);
}

KernelHandle StartProcess(const std::wstring& commandLine, const std::wstring& folder, int show) {
    std::wstring writableLine = commandLine;
    STARTUPINFOW startup{
        .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = static_cast<WORD>(show)};
    PROCESS_INFORMATION started{};
    if (CreateProcessW(nullptr, writableLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                       PointerOrNull(folder), &startup, &started)) {
        const KernelHandle thread(started.hThread);
        return KernelHandle(started.hProcess);
    }
    if (GetLastError() != kElevationRequired) {
        return {};
    }
    const ProgramCall call = SplitCommandLine(commandLine);
    return ShellStart(call.program, call.parameters, folder, show, GetActiveWindow())
        .value_or(KernelHandle());
}

bool WaitForProcess(HANDLE process, std::optional<std::chrono::milliseconds> limit) {
    const DWORD milliseconds =
        limit ? static_cast<DWORD>(std::clamp<std::int64_t>(limit->count(), 0, INFINITE - 1)) : INFINITE;
    return process && WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
}

// STILL_ACTIVE is also a possible exit code, so only the wait can tell.
std::optional<DWORD> GetExitCode(HANDLE process) {
    DWORD code = 0;
    if (!WaitForProcess(process, std::chrono::milliseconds(0)) || !GetExitCodeProcess(process, &code)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace orvelta
