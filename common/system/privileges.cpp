#include "common/system/privileges.h"

#include "common/base/unique_handle.h"

namespace orvelta {
namespace {

bool EnablePrivilege(const wchar_t* name) {
    KernelHandle token;
    TOKEN_PRIVILEGES change{.PrivilegeCount = 1, .Privileges = {{.Attributes = SE_PRIVILEGE_ENABLED}}};
    // The adjustment reports success for a privilege that is not held; only the last error tells.
    return OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, token.Put()) &&
           LookupPrivilegeValueW(nullptr, name, &change.Privileges[0].Luid) &&
           AdjustTokenPrivileges(token.Get(), FALSE, &change, 0, nullptr, nullptr) &&
           GetLastError() == ERROR_SUCCESS;
}

}  // namespace

bool EnableShutdownPrivilege() {
    return EnablePrivilege(SE_SHUTDOWN_NAME);
}

bool EnableFolderWatchPrivileges() {
    const bool backup = EnablePrivilege(SE_BACKUP_NAME);
    const bool changeNotify = EnablePrivilege(SE_CHANGE_NOTIFY_NAME);
    return backup && changeNotify;
}

}  // namespace orvelta
