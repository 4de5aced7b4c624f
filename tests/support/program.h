#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/unique_handle.h"

namespace orvelta::test {

// A process, which is ended at the latest when this goes out of scope.
class Program {
public:
    // The arguments go onto the command line as they are. The working folder is by default the scratch
    // folder.
    explicit Program(const std::wstring& path, std::wstring_view arguments = {},
                     const std::wstring& folder = {});

    // Takes over a process that another program started; see Window::ProcessId.
    explicit Program(DWORD id);

    Program(Program&&) = default;
    Program& operator=(Program&& other) noexcept;
    ~Program() { End(); }

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.Get(); }
    bool IsRunning() const;

    // Returns the exit code.
    DWORD WaitForExit() const;

    // Ends the process by force.
    void End();

private:
    KernelHandle process_;
    DWORD id_ = 0;
};

// The ids of the running processes with this file name, in any letter case.
std::vector<DWORD> FindPrograms(std::wstring_view exeName);
bool IsProgramRunning(std::wstring_view exeName);

// Takes over the process with this file name. When a program restarts itself, first wait for the old one's
// exit.
[[nodiscard]] Program WaitForProgram(std::wstring_view exeName);

// Called before the first test and after each: ends all that the test started, directly or not.
void TrackStartedPrograms();
void EndStartedPrograms();

}  // namespace orvelta::test
