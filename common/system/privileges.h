#pragma once

// A privilege that the user holds starts out switched off in each program. These return false when the user
// does not hold it.
namespace orvelta {

[[nodiscard]] bool EnableShutdownPrivilege();

// Backup and change-notify. The second is enabled also where the first is not held.
[[nodiscard]] bool EnableFolderWatchPrivileges();

}  // namespace orvelta
