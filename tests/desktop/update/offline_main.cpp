// The update checker on a computer without an Internet connection, which no test can arrange for update.exe.

#include <windows.h>

#include "common/ui/start_up.h"
#include "update/update_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    orvelta::ui::InitControlClasses();
    orvelta::update::frmUpdate([] { return false; }).ShowModal();
    return 0;
}
