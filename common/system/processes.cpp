#include "common/system/processes.h"

#include <winternl.h>

#include <algorithm>
#include <bit>
#include <cstddef>

#include "common/base/launch_limits.h"
#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/api_values.h"
#include "common/system/named_system_folder.h"
#include "common/system/shell.h"

namespace orvelta {
namespace {

// ERROR_ELEVATION_REQUIRED, which the MinGW headers lack.
constexpr DWORD kElevationRequired = 740;

// A chain of SYSTEM_PROCESS_INFORMATION records; empty after a failure. The tool-help snapshot is made from
// the same records, but maps a view of them for every entry read, which is too dear for a watch that polls.
std::vector<std::byte> TakeProcessSnapshot() {
    constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000004);  // STATUS_INFO_LENGTH_MISMATCH
    constexpr ULONG kSpare = 32 * 1024;
    static const auto query = std::bit_cast<decltype(&NtQuerySystemInformation)>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation"));

    std::vector<std::byte> records;
    NTSTATUS status = kBufferTooSmall;
    // With room to spare, since processes and threads can start between two tries.
    for (ULONG needed = 0; query && status == kBufferTooSmall;) {
        records.resize(std::max<size_t>(needed, records.size()) + kSpare);
        status = query(SystemProcessInformation, records.data(), static_cast<ULONG>(records.size()), &needed);
    }
    if (!NT_SUCCESS(status)) {
        records.clear();
    }
    return records;
}

RunningProcess ToRunningProcess(const SYSTEM_PROCESS_INFORMATION& record) {
    const UNICODE_STRING& name = record.ImageName;
    // The idle process has no name; this is the one that Windows' own lists give it.
    return {HandleToULong(record.UniqueProcessId),
            name.Buffer ? std::wstring(name.Buffer, name.Length / sizeof(wchar_t)) : L"[System Process]"};
}

}  // namespace

std::vector<RunningProcess> ListProcesses() {
    const std::vector<std::byte> records = TakeProcessSnapshot();
    std::vector<RunningProcess> processes;
    for (size_t offset = 0; offset < records.size();) {
        const auto& record = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(&records[offset]);
        processes.push_back(ToRunningProcess(record));
        offset = record.NextEntryOffset ? offset + record.NextEntryOffset : records.size();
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

KernelHandle StartProcessAsSelf(const std::wstring& commandLine, const std::wstring& folder, int show) {
    if (!FitsProcessCreation(commandLine, folder)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return {};
    }
    std::wstring writableLine = commandLine;
    STARTUPINFOW startup{
        .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = static_cast<WORD>(show)};
    PROCESS_INFORMATION started{};
    const NamedSystemFolder view =
        NamedSystemFolder::ForProcess(SplitCommandLine(commandLine).program, folder);
    if (!CreateProcessW(nullptr, writableLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                        PointerOrNull(folder), &startup, &started)) {
        return {};
    }
    const KernelHandle thread(started.hThread);
    return KernelHandle(started.hProcess);
}

KernelHandle StartProcess(const std::wstring& commandLine, const std::wstring& folder, int show) {
    if (KernelHandle process = StartProcessAsSelf(commandLine, folder, show)) {
        return process;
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
