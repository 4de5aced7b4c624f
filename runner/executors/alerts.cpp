#include "runner/executors/alerts.h"

#include <tuple>

#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/store/pointer_file.h"
#include "common/system/processes.h"
#include "common/ui/message_box.h"

namespace orvelta::runner {
namespace {

// The assistant program, which runs for as long as this object lives.
class Assistant {
public:
    // Windows closes the job when the runner ends, so not even an Abort leaves the program behind.
    Assistant() {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (process_ &&
            SetInformationJobObject(job_.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            AssignProcessToJobObject(job_.Get(), process_.Get());
        }
    }
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;
    ~Assistant() { std::ignore = KillProcess(process_.Get()); }

private:
    KernelHandle job_{CreateJobObjectW(nullptr, nullptr)};
    KernelHandle process_ =
        StartProcess(JoinCommandLine(InstalledCommonFile(L"assistant.exe"), {}), {}, SW_HIDE);
};

bool Ask(const std::wstring& question, const MacroItem& item) {
    const Assistant assistant;
    return ui::AskYesNo(Concat(question, kLineBreak, item.target));
}

}  // namespace

void AskAboutNextItem(const MacroItem& item, RunHost& host) {
    if (!Ask(L"Do you want to execute next item?", item)) {
        host.Control().SkipNext();
    }
}

void AskAboutRest(const MacroItem& item, RunHost& host) {
    if (!Ask(Concat(L"Do you want to continue executing ", host.MacroName(), L'?'), item)) {
        host.Control().Stop();
    }
}

void ShowReminder(const MacroItem& item, RunHost& host) {
    const Assistant assistant;
    ui::ApiMsgBox(item.target, MB_OK, Concat(kProductName, L" - Reminder: ", MacroCaption(host.MacroName())));
}

}  // namespace orvelta::runner
