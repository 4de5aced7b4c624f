#include "editor/document/macro_erasing.h"

#include <tuple>

#include "common/store/logon_values.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "editor/document/held_macro.h"
#include "editor/document/macro_files.h"

namespace orvelta::editor {
namespace {

std::wstring NotDeletedMessage(const std::wstring& name) {
    const std::wstring file = Quoted(MacroCaption(name));
    return StoredMacro(name).IsScheduled()
               ? Concat(file, L" cannot be deleted until it is removed from Scheduled Tasks! ", kNoRights)
               : file + L" could not be deleted!";
}

}  // namespace

bool CheckErasable(const std::wstring& name, Prompts& prompts) {
    const bool held = StoredMacro(name).IsScheduled() && IsJobProtected(name);
    if (held) {
        prompts.ReportFailure(NotDeletedMessage(name));
    }
    return !held;
}

AutomaticStarts FindAutomaticStarts(const std::wstring& name) {
    const StoredMacro macro(name);
    return {.scheduled = macro.IsScheduled(), .atLogon = macro.ReadFlag(MacroValue::Start)};
}

bool RemoveAutomaticStarts(const std::wstring& name, JobFile job) {
    return RemoveAutomaticStarts(name, FindAutomaticStarts(name), job);
}

bool RemoveAutomaticStarts(const std::wstring& name, AutomaticStarts starts, JobFile job) {
    if (starts.scheduled && !EndSchedule(name, job)) {
        return false;
    }
    if (starts.atLogon) {
        std::ignore = DeleteMacroLogonValue(name);
    }
    return true;
}

bool EraseMacro(const std::wstring& name, JobFile job) {
    // Only once the macro can go, so that a macro that another program holds up keeps its starts.
    return StoredMacro(name).Erase([&] { return RemoveAutomaticStarts(name, job); });
}

bool EraseMacroAndFile(const std::wstring& name, const std::wstring& path, JobFile job) {
    if (!EraseMacro(name, job)) {
        return false;
    }
    if (PointsTo(path, name)) {
        std::ignore = DeletePointerFile(path);
    }
    return true;
}

void AskAndDeleteMacro(const std::wstring& name, const std::wstring& path, JobFile job, MacroHost& host,
                       Prompts& prompts) {
    if (!prompts.Ask(Concat(L"Permanently delete ", Quoted(MacroCaption(name)), L'?'))) {
        return;
    }
    if (EraseMacroAndFile(name, path, job)) {
        // A copy, since the name may be the host's own.
        host.OnMacroErased(std::wstring(name));
    } else {
        host.GoUpdateExBar();
        if (!ReportHeldMacro(name, prompts, HeldChange::Delete)) {
            prompts.ReportFailure(NotDeletedMessage(name));
        }
    }
}

}  // namespace orvelta::editor
