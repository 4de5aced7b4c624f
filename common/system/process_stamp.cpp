#include "common/system/process_stamp.h"

#include "common/base/unique_handle.h"

namespace orvelta {
namespace {

std::uint64_t StartTimeOf(HANDLE process) {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        return 0;
    }
    return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

}  // namespace

ProcessStamp OwnProcessStamp() {
    static const ProcessStamp own{GetCurrentProcessId(), StartTimeOf(GetCurrentProcess())};
    return own;
}

bool IsProcessRunning(const ProcessStamp& process) {
    const KernelHandle handle(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, process.id));
    if (!handle) {
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    return WaitForSingleObject(handle.Get(), 0) == WAIT_TIMEOUT &&
           StartTimeOf(handle.Get()) == process.startTime;
}

}  // namespace orvelta
