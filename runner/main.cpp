#include <windows.h>

#include "common/ui/start_up.h"
#include "runner/macro_window.h"
#include "runner/run_state.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    const ui::ComApartment com;
    runner::OrveltaMacro(runner::LoadMacro(runner::MacroNameFromCommandLine(commandLine))).Run();
    return 0;
}
