#include "common/system/machine.h"

#include <windows.h>

#include <versionhelpers.h>

namespace orvelta {

std::uint64_t GetInstalledMemory() {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
}

TextList ListCdDrives() {
    TextList drives;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (GetDriveTypeW(Concat(letter, L":\\").c_str()) == DRIVE_CDROM) {
            drives.push_back(Concat(letter, L':'));
        }
    }
    return drives;
}

bool IsWindowsNt5OrLater() {
    return IsWindowsVersionOrGreater(5, 0, 0);
}

}  // namespace orvelta
