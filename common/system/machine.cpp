#include "common/system/machine.h"

#include <windows.h>

#include <versionhelpers.h>

namespace orvelta {

std::uint64_t GetInstalledMemory() {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

bool IsWindowsNt5OrLater() {
    return IsWindowsVersionOrGreater(5, 0, 0);
}

}  // namespace orvelta
