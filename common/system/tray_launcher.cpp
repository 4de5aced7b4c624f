#include "common/system/tray_launcher.h"

#include "common/system/installation.h"
#include "common/system/processes.h"
#include "common/system/shell.h"
#include "common/system/window_list.h"

namespace orvelta {

bool CloseTrayLauncher() {
    constexpr std::chrono::seconds kPatience(2);
    HWND window = FindWindowW(nullptr, kTrayWindowTitle);
    if (!window) {
        return true;
    }
    // Opened before the request, since afterwards the id may already name another process.
    const KernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, GetProcessIdOfWindow(window)));
    PostMessageW(window, WM_CLOSE, 0, 0);
    return process ? WaitForProcess(process.Get(), kPatience) : !IsWindow(window);
}

bool StartTrayLauncher(TrayStart start, HWND owner) {
    return ShellOpen(InstalledFile(kTrayProgram), start == TrayStart::Always ? L"/go" : L"",
                     GetInstallFolder(), SW_SHOWNORMAL, owner);
}

}  // namespace orvelta
