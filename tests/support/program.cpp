#include "tests/support/program.h"

#include <tlhelp32.h>

#include "tests/support/folders.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

// Holds the test program and so all its descendants, but none of the system's own processes.
KernelHandle family;

KernelHandle Open(DWORD id) {
    return KernelHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
}

bool IsAlive(const KernelHandle& process) {
    return process && WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

void Terminate(const KernelHandle& process) {
    if (IsAlive(process)) {
        TerminateProcess(process.Get(), ERROR_PROCESS_ABORTED);
        WaitForSingleObject(process.Get(), static_cast<DWORD>(kPatience.count()));
    }
}

std::vector<PROCESSENTRY32W> ListProcesses() {
    std::vector<PROCESSENTRY32W> processes;
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (bool more = Process32FirstW(snapshot.Get(), &entry); more;
         more = Process32NextW(snapshot.Get(), &entry)) {
        processes.push_back(entry);
    }
    return processes;
}

bool EndFamily() {
    bool anyEnded = false;
    for (const PROCESSENTRY32W& entry : ListProcesses()) {
        const KernelHandle process = Open(entry.th32ProcessID);
        BOOL inFamily = FALSE;
        if (entry.th32ProcessID != GetCurrentProcessId() && IsAlive(process) &&
            IsProcessInJob(process.Get(), family.Get(), &inFamily) && inFamily) {
            Terminate(process);
            anyEnded = true;
        }
    }
    return anyEnded;
}

}  // namespace

Program::Program(const std::wstring& path, std::wstring_view arguments, const std::wstring& folder) {
    std::wstring commandLine = Concat(Quoted(path), arguments.empty() ? L"" : L" ", arguments);
    const std::wstring workingFolder = folder.empty() ? ScratchFolder() : folder;
    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &started)) {
        const DWORD error = GetLastError();
        Fail(Concat(L"Cannot start ", commandLine, L": error ", std::to_wstring(error)));
    }
    const KernelHandle thread(started.hThread);
    process_.Reset(started.hProcess);
    id_ = started.dwProcessId;
}

Program::Program(DWORD id) : process_(Open(id)), id_(id) {
    if (!process_) {
        Fail(L"There is no process " + std::to_wstring(id));
    }
}

Program& Program::operator=(Program&& other) noexcept {
    End();
    process_ = std::move(other.process_);
    id_ = other.id_;
    return *this;
}

bool Program::IsRunning() const {
    return IsAlive(process_);
}

DWORD Program::WaitForExit() const {
    Await(L"the program to end", [this] { return !IsRunning(); });
    DWORD exitCode = 0;
    GetExitCodeProcess(process_.Get(), &exitCode);
    return exitCode;
}

void Program::End() {
    Terminate(process_);
}

std::vector<DWORD> FindPrograms(std::wstring_view exeName) {
    std::vector<DWORD> ids;
    for (const PROCESSENTRY32W& entry : ListProcesses()) {
        if (EqualsNoCase(entry.szExeFile, exeName) && IsAlive(Open(entry.th32ProcessID))) {
            ids.push_back(entry.th32ProcessID);
        }
    }
    return ids;
}

bool IsProgramRunning(std::wstring_view exeName) {
    return !FindPrograms(exeName).empty();
}

Program WaitForProgram(std::wstring_view exeName) {
    return Program(Await(Concat(exeName, L" to start"), [&] {
        const std::vector<DWORD> ids = FindPrograms(exeName);
        return ids.empty() ? 0 : ids.back();
    }));
}

void TrackStartedPrograms() {
    family.Reset(CreateJobObjectW(nullptr, nullptr));
    if (!AssignProcessToJobObject(family.Get(), GetCurrentProcess())) {
        Fail(L"Cannot keep track of started programs");
    }
}

void EndStartedPrograms() {
    // A program can start another at the very moment it is ended.
    while (EndFamily()) {
    }
}

}  // namespace orvelta::test
