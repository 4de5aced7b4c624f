// What the tests of common/system cannot do in their own process. The argument says which:
//   service     runs as a service that can be paused
//   start-tray  starts the tray launcher of its own folder, first with "/go" and then without

#include <windows.h>

#include <string_view>

#include "common/system/tray_launcher.h"

namespace orvelta::test {
namespace {

SERVICE_STATUS_HANDLE statusHandle;

void SetState(DWORD state) {
    SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, state,
                          SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE};
    SetServiceStatus(statusHandle, &status);
}

// It never finishes stopping: Wine can lose the answer to the request when the service is gone at once.
void WINAPI HandleControl(DWORD control) {
    SetState(control == SERVICE_CONTROL_STOP    ? SERVICE_STOP_PENDING
             : control == SERVICE_CONTROL_PAUSE ? SERVICE_PAUSED
                                                : SERVICE_RUNNING);
}

void WINAPI ServiceMain(DWORD, wchar_t** names) {
    statusHandle = RegisterServiceCtrlHandlerW(names[0], HandleControl);
    SetState(SERVICE_RUNNING);
}

bool RunService() {
    wchar_t name[] = L"";
    const SERVICE_TABLE_ENTRYW table[] = {{name, ServiceMain}, {}};
    return StartServiceCtrlDispatcherW(table);
}

bool StartTray() {
    return StartTrayLauncher(TrayStart::Always) && StartTrayLauncher(TrayStart::UnlessRunning);
}

}  // namespace
}  // namespace orvelta::test

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* argument, int) {
    const bool isService = std::wstring_view(argument) == L"service";
    return (isService ? orvelta::test::RunService() : orvelta::test::StartTray()) ? 0 : 1;
}
