#include <windows.h>

#include <tuple>

#include "common/store/macro_rewrite.h"
#include "common/ui/start_up.h"
#include "editor/window/main_window.h"

namespace orvelta::editor {
namespace {

int Main(const std::wstring& commandLine) {
    // The pointer file that the editor was started on is opened by the restarted one.
    if (!ui::WriteManifest("Orvelta", commandLine)) {
        return ui::kRestartExitCode;
    }
    const ui::ComApartment apartment;
    ui::InitControlClasses();
    // Puts whole what an editor ended by force in the middle of a save has left. Readers find the items
    // whole without it, but a later save would not start from there.
    std::ignore = FinishInterruptedRewrites(Hive::User);
    std::ignore = FinishInterruptedRewrites(Hive::Machine);
    Orvelta(commandLine).Run();
    return 0;
}

}  // namespace
}  // namespace orvelta::editor

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    return orvelta::editor::Main(commandLine);
}
