#include "common/store/item_launch.h"

#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/files.h"
#include "common/system/system_paths.h"

namespace orvelta {
namespace {

// What does not name a file may be a whole command, such as "ping -n 1", which quotes would break.
std::wstring ConsoleCommandLine(const MacroItem& item) {
    std::wstring command = FileExists(Unquoted(item.file)) ? JoinCommandLine(item.file, item.command)
                                                           : Concat(item.file, L' ', item.command);
    if (item.window != keyword::kShow) {
        return command;
    }
    // With /S the interpreter drops exactly the outer quotes; without it, it may drop those of the command.
    // Its full path keeps a cmd.exe in the current folder from being started in its place.
    return JoinCommandLine(AddBackslash(GetSystemFolder()) + L"cmd.exe", L"/S /K " + Quoted(command));
}

}  // namespace

bool WaitsForProgram(const MacroItem& item) {
    return item.wait != keyword::kNo && GetFileName(Unquoted(item.file)).ends_with(L"exe");
}

Launch LaunchOf(const MacroItem& item) {
    const std::wstring file = Unquoted(item.file);
    switch (item.Kind()) {
        case TaskKind::Start:
        case TaskKind::Main:
            if (WaitsForProgram(item)) {
                return ProcessLaunch{file, JoinCommandLine(file, item.command), GetParentFolder(file)};
            }
            if (item.wait != keyword::kNo) {
                return ShellLaunch{Quoted(file), item.command, {}};
            }
            return ShellLaunch{Quoted(file), item.command, Unquoted(item.target)};
        case TaskKind::Dos:
            return ProcessLaunch{file, ConsoleCommandLine(item), {}};
        default:
            return {};
    }
}

}  // namespace orvelta
