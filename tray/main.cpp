#include <windows.h>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "tray/tray_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    // Every copy keeps this object in existence. Unlike a search for the window, it also settles which of two
    // copies that start together is the first. One made by an elevated copy cannot be opened.
    const KernelHandle presence(CreateMutexW(nullptr, FALSE, L"Local\\OrveltaTrayLauncher"));
    const DWORD outcome = GetLastError();
    const bool anotherRuns = outcome == ERROR_ALREADY_EXISTS || outcome == ERROR_ACCESS_DENIED;
    if (!anotherRuns || !Trim(commandLine).empty()) {
        tray::Menu().RunHidden();
    }
    return 0;
}
