#include <windows.h>

#include "common/net/internet.h"
#include "common/ui/com_apartment.h"
#include "common/ui/start_up.h"
#include "update/update_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    using namespace orvelta;
    if (!ui::WriteManifest("update")) {
        return ui::kRestartExitCode;
    }
    const ui::ComApartment apartment;
    ui::InitControlClasses();
    update::frmUpdate(net::IsConnectedToInternet).ShowModal();
    return 0;
}
