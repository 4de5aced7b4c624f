#include <windows.h>

#include <utility>

#include "common/ui/start_up.h"
#include "runner/macro_window.h"
#include "runner/run_state.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    // The macro comes first, so that the rest of the start-up passes during its countdown.
    runner::RunState state = runner::LoadMacro(runner::MacroNameFromCommandLine(commandLine));
    const ui::ComApartment com;
    runner::OrveltaMacro(std::move(state)).Run();
    return 0;
}
