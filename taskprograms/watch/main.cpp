#include <windows.h>

#include "taskprograms/task_start.h"
#include "taskprograms/watch/watch_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    const std::optional<task::Task> task = task::LoadTask(
        commandLine, watch::kTitle, [](const MacroItem& item) { return item.Kind() == TaskKind::Watch; });
    if (!task) {
        return task::kNoTaskExitCode;
    }
    watch::frmWatch(task->item).RunHidden();
    return 0;
}
