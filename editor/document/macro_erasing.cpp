#include "editor/document/macro_erasing.h"

#include <tuple>

#include "common/store/logon_values.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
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

bool RemoveAutomaticStarts(const std::wstring& name, JobFile job) {
    const StoredMacro macro(name);
    if (macro.IsScheduled() && !EndSchedule(name, job)) {
        return false;
    }
    if (macro.ReadFlag(MacroValue::Start)) {
        std::ignore = DeleteMacroLogonValue(name);
    }
    return true;
}

bool EraseMacro(const std::wstring& name, JobFile job) {
    return RemoveAutomaticStarts(name, job) && StoredMacro(name).Erase();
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
        prompts.ReportFailure(NotDeletedMessage(name));
    }
}

}  // namespace orvelta::editor
