#include "runner/executors/program_items.h"

#include <tuple>
#include <variant>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/store/item_launch.h"
#include "common/system/error_text.h"
#include "common/system/processes.h"
#include "common/system/services.h"
#include "common/system/shell.h"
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

// Starts nothing unless the command line holds a ":".
void RunProcess(const ProcessLaunch& launch, int show, RunHost& host) {
    if (launch.commandLine.find(L':') == launch.commandLine.npos) {
        return;
    }
    if (!FitsProcessCreation(launch.commandLine, launch.folder)) {
        TellPathTooLong(launch.program, kNotStarted);
        return;
    }
    if (const KernelHandle process = StartProcess(launch.commandLine, launch.folder, show)) {
        host.WaitForProgram(process.Get());
    }
}

}  // namespace

void RunStartItem(const MacroItem& item, RunHost& host) {
    const std::wstring file = Unquoted(item.file);
    const std::optional<int> show = LookUp(kWindowStates, item.window);
    const bool waits = item.wait != keyword::kNo;
    const bool waitsForExe = WaitsForProgram(item);

    // A program that is waited for takes its delay even with a window state that starts nothing.
    if (show || waitsForExe) {
        host.WaitDelay(item);
    }
    if (!show) {
        return;
    }
    if (waitsForExe) {
        RunProcess(std::get<ProcessLaunch>(LaunchOf(item)), *show, host);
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
        std::ignore = StartProcess(std::get<ProcessLaunch>(LaunchOf(item)).commandLine, {}, *show);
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
    RunProcess({program, JoinCommandLine(program, parameters), GetParentFolder(program)}, show, host);
}

}  // namespace orvelta::runner
