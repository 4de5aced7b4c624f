#include <windows.h>

#include "taskprograms/task_start.h"
#include "taskprograms/wallpaper/cycle_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    const std::optional<task::Task> task = task::LoadTask(
        commandLine, wallpaper::kTitle, [](const MacroItem& item) { return item.Kind() == TaskKind::Cycle; });
    if (!task) {
        return task::kNoTaskExitCode;
    }
    wallpaper::Form1(task->item).RunHidden();
    return 0;
}
