#include "runner/executors/program_items.h"

#include <tuple>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/error_text.h"
#include "common/system/files.h"
#include "common/system/processes.h"
#include "common/system/services.h"
#include "common/system/shell.h"
#include "common/system/system_paths.h"
#include "common/ui/message_box.h"
#include "runner/executors/keyword_table.h"
#include "runner/executors/path_refusal.h"

namespace orvelta::runner {
namespace {

constexpr wchar_t kNotStarted[] = L"could not be started";

constexpr KeywordRow<int> kWindowStates[] = {
    {keyword::kNormal, SW_SHOWNORMAL},
    {keyword::kMinimized, SW_SHOWMINIMIZED},
    {keyword::kMaximized, SW_SHOWMAXIMIZED},
};

constexpr KeywordRow<int> kConsoleStates[] = {
    {keyword::kNormal, SW_SHOWNORMAL},
    {keyword::kShow, SW_SHOWNORMAL},
    {keyword::kHide, SW_HIDE},
};

constexpr KeywordRow<bool (*)(const std::wstring&, const std::wstring&)> kServiceRequests[] = {
    {keyword::kStart, StartServiceByName},
    {keyword::kStop, StopServiceByName},
};

// A document that is handed to a program which already runs gives no process to wait for.
void ShellAndWait(const std::wstring& file, const std::wstring& parameters, int show, RunHost& host) {
    if (const std::optional<KernelHandle> process =
            ShellStart(Quoted(file), parameters, {}, show, host.Owner())) {
        host.WaitForProgram(process->Get());
        return;
    }
    const DWORD error = GetLastError();
    if (const std::wstring name = GetFileName(file); name.ends_with(L"quennx")) {
        ui::ShowCenteredBox(Concat(L"Holding Quennet process... Press Ok after exit ", name, L'!'),
                            MB_OKCANCEL);
    } else {
        ui::ShowCenteredBox(DescribeFileError(error, file, kNotStarted), MB_OK);
    }
}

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

void RunStartItem(const MacroItem& item, RunHost& host) {
    const std::wstring file = Unquoted(item.file);
    const std::optional<int> show = LookUp(kWindowStates, item.window);
    const bool waits = item.wait != keyword::kNo;
    const bool waitsForExe = waits && GetFileName(file).ends_with(L"exe");

    // A program that is waited for takes its delay even with a window state that starts nothing.
    if (show || waitsForExe) {
        host.WaitDelay(item);
    }
    if (!show) {
        return;
    }
    if (waitsForExe) {
        RunProgram(file, item.command, *show, host);
    } else if (waits) {
        ShellAndWait(file, item.command, *show, host);
    } else {
        // A folder copied as a path comes in quotes, which no folder's name can hold.
        std::ignore = ShellOpen(Quoted(file), item.command, Unquoted(item.target), *show, host.Owner());
    }
}

void RunDosItem(const MacroItem& item, RunHost& host) {
    if (const std::optional<int> show = LookUp(kConsoleStates, item.window)) {
        host.WaitDelay(item);
        std::ignore = StartProcess(ConsoleCommandLine(item), {}, *show);
    }
}

void RunEndItem(const MacroItem& item, RunHost& host) {
    host.WaitDelay(item);
    KillProcessByName(item.file);
}

void RunServiceItem(const MacroItem& item, RunHost& host) {
    if (const auto request = LookUp(kServiceRequests, item.command)) {
        host.WaitDelay(item);
        std::ignore = (*request)(item.file, {});
    }
}

void RunProgram(const std::wstring& program, const std::wstring& parameters, int show, RunHost& host) {
    const std::wstring commandLine = JoinCommandLine(program, parameters);
    if (commandLine.find(L':') == commandLine.npos) {
        return;
    }
    const std::wstring folder = GetParentFolder(program);
    if (!FitsProcessCreation(commandLine, folder)) {
        TellPathTooLong(program, kNotStarted);
        return;
    }
    if (const KernelHandle process = StartProcess(commandLine, folder, show)) {
        host.WaitForProgram(process.Get());
    }
}

}  // namespace orvelta::runner
