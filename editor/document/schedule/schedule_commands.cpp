#include "editor/document/schedule/schedule_commands.h"

#include <lmerr.h>

#include <tuple>

#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/error_text.h"
#include "common/system/installation.h"
#include "common/system/system_paths.h"
#include "editor/document/backup/whole_macros.h"
#include "editor/document/macro_files.h"
#include "editor/document/schedule/schedule_ending.h"

namespace orvelta::editor {
namespace {

// What the scheduler cannot do concerns the program that the job would start.
std::wstring ExplainSchedulerError(DWORD error, std::wstring_view runner) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
            return kNoRights;
        case ERROR_NOT_SUPPORTED:
            return L"This version of Windows has switched \"at\" jobs off. Press Help for another way.";
        case RPC_S_SERVER_UNAVAILABLE:
        case RPC_S_UNKNOWN_IF:
        case EPT_S_NOT_REGISTERED:
        case NERR_ServiceNotInstalled:
            return L"The Task Scheduler service is not running.";
        default:
            return Concat(L"The Task Scheduler reports error ", std::to_wstring(error), L". ",
                          DescribeError(error, runner));
    }
}

// Returns why not. Naming the job comes last, since only that cannot be undone.
std::optional<std::wstring> TryToSchedule(const Schedule& schedule, const std::wstring& name) {
    const std::wstring runner = GetShortPath(InstalledFile(kRunnerProgram));
    if (runner.empty()) {
        return Quoted(kRunnerProgram) + L" is missing from the installation folder.";
    }
    const std::wstring jobFile = GetJobFilePath(name);
    const std::optional<std::wstring> key = NamedKey(kMacrosKey, name);
    if (jobFile.empty() || !key) {
        return L"Its name cannot be the name of a file.";
    }
    // Another window may have deleted it while the dialog was open.
    const StoredMacro macro(name);
    if (!macro.Exists()) {
        return kDeletedMeanwhile;
    }
    PendingJob job(schedule, FormatJobCommand(runner, name));
    if (job.Error() != ERROR_SUCCESS) {
        return ExplainSchedulerError(job.Error(), runner);
    }

    const bool wasScheduled = macro.IsScheduled();
    // As readers find it, and put back in one rewrite: another editor may be refreshing the copy.
    const std::optional<KeyTree> earlierCopy = ReadWholeMacro(Hive::Machine, name);
    if (!earlierCopy) {
        return kNoRights;
    }
    std::optional<std::wstring> problem;
    if (!WriteMachineCopy(name, CopyOccasion::Scheduling) ||
        !macro.Write(MacroValue::Scheduled, keyword::kYes)) {
        problem = kNoRights;
    } else if (const DWORD error = job.Commit(jobFile); error != ERROR_SUCCESS) {
        problem = DescribeFileError(error, jobFile, L"could not be written");
    }
    if (problem) {
        std::ignore = WriteWholeMacro(Hive::Machine, name, *earlierCopy);
        std::ignore = wasScheduled || macro.Delete(MacroValue::Scheduled);
    }
    return problem;
}

}  // namespace

bool CheckCanSchedule(const Workspace& workspace, Prompts& prompts) {
    if (workspace.IsScratch()) {
        prompts.Inform(Concat(L"Save ", Quoted(kScratchMacro), L" before adding to Scheduled Tasks."));
    }
    return !workspace.IsScratch();
}

bool AddScheduledTask(const Schedule& schedule, MacroHost& host, Prompts& prompts) {
    const std::wstring task = L"Task " + Quoted(MacroCaption(host.MacroName()));
    if (const std::optional<std::wstring> problem = TryToSchedule(schedule, host.MacroName())) {
        prompts.ReportFailure(Concat(task, L" could not be scheduled! ", *problem));
        return false;
    }
    host.GoUpdateExBar();
    prompts.Inform(task + L"  was successfully scheduled.");
    return true;
}

void RemoveSchedule(Workspace& workspace, Prompts& prompts) {
    const std::wstring& name = workspace.MacroName();
    if (!workspace.Details().scheduled) {
        prompts.Inform(MacroCaption(name) + L" was not scheduled yet!");
        return;
    }
    const std::wstring file = Quoted(MacroCaption(name));
    if (prompts.Ask(Concat(L"Remove ", file, L" from Scheduled Tasks?")) &&
        !EndSchedule(name, JobFile::Recycle)) {
        prompts.ReportFailure(Concat(file, L" could not be removed from Scheduled Tasks! ", kNoRights));
    }
    workspace.GoUpdateExBar();
}

}  // namespace orvelta::editor
