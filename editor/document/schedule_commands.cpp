#include "editor/document/schedule_commands.h"

#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/system/files.h"
#include "common/system/shell.h"

namespace orvelta::editor {

bool CheckCanSchedule(const Workspace& workspace, Prompts& prompts) {
    if (workspace.IsScratch()) {
        prompts.Inform(Concat(L"Save ", Quoted(kScratchMacro), L" before adding to Scheduled Tasks."));
    }
    return !workspace.IsScratch();
}

void RemoveSchedule(Workspace& workspace, Prompts& prompts) {
    const std::wstring& name = workspace.MacroName();
    if (!workspace.Details().scheduled) {
        prompts.Inform(MacroCaption(name) + L" was not scheduled yet!");
        return;
    }
    const std::wstring file = Quoted(MacroCaption(name));
    if (prompts.Ask(Concat(L"Remove ", file, L" from Scheduled Tasks?"))) {
        // As long as the job is there the macro will run, so it must go on showing as scheduled.
        if (const std::wstring job = GetJobFilePath(name); FileExists(job) && !RecycleFile(job)) {
            prompts.ReportFailure(
                file + L" could not be removed from Scheduled Tasks! This needs administrator rights.");
        } else {
            ForgetSchedule(name);
        }
    }
    workspace.GoUpdateExBar();
}

}  // namespace orvelta::editor
