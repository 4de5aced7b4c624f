#include "editor/document/backup/backup_commands.h"

#include <algorithm>
#include <tuple>

#include "common/base/paths.h"
#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "editor/document/backup/backup.h"
#include "editor/document/held_macro.h"
#include "editor/document/macro_files.h"
#include "editor/document/schedule/schedule_ending.h"

namespace orvelta::editor {
namespace {

// Windows keeps a macro's job and its logon value outside the store, where a restore does not reach.
struct AutomaticStarts {
    std::wstring name;
    bool scheduled;
    bool atLogon;
};

std::vector<AutomaticStarts> ReadAutomaticStarts(const TextList& names) {
    std::vector<AutomaticStarts> starts;
    for (const std::wstring& name : names) {
        const StoredMacro macro(name);
        starts.push_back({name, macro.IsScheduled(), macro.ReadFlag(MacroValue::Start)});
    }
    return starts;
}

// Nothing may go on starting a macro without the editor showing it.
void Reconcile(const AutomaticStarts& before, Prompts& prompts) {
    const StoredMacro macro(before.name);
    if (before.atLogon && !macro.ReadFlag(MacroValue::Start)) {
        std::ignore = DeleteMacroLogonValue(before.name);
    }
    if (before.scheduled && macro.Exists()) {
        std::ignore = macro.Write(MacroValue::Scheduled, keyword::kYes) &&
                      WriteMachineCopy(before.name, CopyOccasion::Refresh);
    } else if (before.scheduled && !EndSchedule(before.name, JobFile::Recycle)) {
        prompts.ReportFailure(
            Concat(Quoted(MacroCaption(before.name)),
                   L" is not in the backup, but Windows will go on running it until you delete ",
                   Quoted(GetJobFilePath(before.name)), L"! ", kNoRights));
    }
}

// A backup keeps the logon option, while Windows keeps the start itself, which may be gone since.
void ForgetDroppedLogonStart(const std::wstring& name) {
    const StoredMacro macro(name);
    if (macro.ReadFlag(MacroValue::Start) && !HasMacroLogonValue(name)) {
        std::ignore = macro.WriteFlag(MacroValue::Start, false);
    }
}

// A favourite that has taken the key since the backup was made keeps it.
void GiveUpTakenHotKey(const std::wstring& name, Prompts& prompts) {
    const std::wstring hotKey = StoredMacro(name).Read(MacroValue::HotKey);
    const auto holdsIt = [&](const Favorite& other) {
        return !EqualsNoCase(other.name, name) && EqualsNoCase(other.hotKey, hotKey);
    };
    if (!hotKey.empty() && std::ranges::any_of(ReadFavorites(), holdsIt) && RemoveFavorite(name)) {
        prompts.Inform(Concat(Quoted(MacroCaption(name)),
                              L" is no longer a favorite: another macro has taken ", hotKey, L'.'));
    }
}

// Tabs that cannot be opened any more are closed first. Trying them would cost their macros the hot keys that
// have just been restored.
void ShowStoreAfresh(Workspace& workspace) {
    const std::wstring current = workspace.MacroName();
    for (const std::wstring& name : TextList(workspace.Tabs().Names())) {
        if (name != current && !IsScratchMacro(name) &&
            !PointsTo(StoredMacro(name).Read(MacroValue::Path), name)) {
            workspace.OnMacroErased(name);
        }
    }
    for (const std::wstring& name : TextList(workspace.RecentNames())) {
        if (name != current && !StoredMacro(name).Exists()) {
            workspace.OnMacroErased(name);
        }
    }
    if (workspace.IsScratch() || StoredMacro(current).Exists()) {
        workspace.HandOverMacro(current, workspace.MacroPath());
    } else {
        workspace.OnMacroErased(current);
    }
}

// The path that the backup holds for the macro's file. The question names it, so the file goes nowhere else.
std::wstring PathOfRestoredFile(const Backup& backup) {
    return FindRootText(backup.tree, MacroValueName(MacroValue::Path)).value_or(L"");
}

std::wstring RestoreQuestion(const Backup& backup) {
    if (backup.subject == kAllMacros) {
        return L"Restore all Macros?";
    }
    const std::wstring caption = MacroCaption(backup.subject);
    const std::wstring path = PathOfRestoredFile(backup);
    return CheckPointerPlace(backup.subject, path)
               ? Concat(L"Restore ", caption, L'?')
               : Concat(L"Restore ", caption, L" to ", Quoted(path), L'?');
}

void OpenRestoredMacro(const std::wstring& name, const std::wstring& path, Workspace& workspace,
                       Prompts& prompts) {
    if (const std::optional<std::wstring> problem = RewritePointerFile(name, path)) {
        ShowStoreAfresh(workspace);
        prompts.ReportFailure(Concat(MacroCaption(name), L" was restored, but without its file. ", *problem));
        return;
    }
    prompts.Inform(MacroCaption(name) + L" successfully restored!");
    workspace.HandOverMacro(name, path);
}

void Restore(const Backup& backup, Workspace& workspace, Prompts& prompts) {
    const bool all = backup.subject == kAllMacros;
    if (!prompts.Ask(RestoreQuestion(backup))) {
        return;
    }

    const TextList restored = all ? ListMacroNames() : TextList{backup.subject};
    const std::vector<AutomaticStarts> starts = ReadAutomaticStarts(restored);
    switch (RestoreBackup(backup)) {
        case RestoreResult::Restored:
            break;
        case RestoreResult::Failed:
            if (std::ranges::none_of(
                    restored, [&](const std::wstring& name) { return ReportHeldMacro(name, prompts); })) {
                prompts.ReportFailure(L"The backup could not be restored! Your macros are as they were.");
            }
            return;
        case RestoreResult::Damaged:
            ShowStoreAfresh(workspace);
            prompts.ReportFailure(
                L"The backup could not be restored, and Windows refused to put all of your macros back!");
            return;
    }
    for (const AutomaticStarts& before : starts) {
        Reconcile(before, prompts);
    }
    if (all) {
        for (const std::wstring& name : ListMacroNames()) {
            ForgetDroppedLogonStart(name);
        }
    } else {
        ForgetDroppedLogonStart(backup.subject);
    }
    if (all) {
        ShowStoreAfresh(workspace);
        prompts.Inform(
            L"Done! Use Manager (Show invalid macros) to eventually repair a macro if its file is missing.");
    } else {
        GiveUpTakenHotKey(backup.subject, prompts);
        OpenRestoredMacro(backup.subject, PathOfRestoredFile(backup), workspace, prompts);
    }
}

void RestoreFile(const std::wstring& path, MacroCommands& macros, Workspace& workspace, Prompts& prompts) {
    const std::optional<Backup> backup = ReadBackup(path);
    if (!backup) {
        prompts.ReportFailure(Quoted(GetFileName(path)) +
                              L" is damaged or is not a backup of macros! Nothing was changed.");
        return;
    }
    const auto restore = [&] { Restore(*backup, workspace, prompts); };
    // Another macro's restore leaves the scratch macro with its items in its tab.
    if (backup->subject == kAllMacros || EqualsNoCase(backup->subject, workspace.MacroName())) {
        macros.ReplaceCurrent(restore);
    } else {
        restore();
    }
}

void BackUp(const std::optional<std::wstring>& macro, Prompts& prompts) {
    const std::optional<std::wstring> path = prompts.AskForMacroFile(MacroDialog::SaveBackup);
    if (!path) {
        return;
    }
    if (WriteBackup(*path, macro)) {
        prompts.Inform(L"Done!");
    } else {
        prompts.ReportFailure(Concat(L"The backup could not be written to ", Quoted(*path), L'!'));
    }
}

}  // namespace

void BackupRestoreMacros(BackupMode mode, MacroCommands& macros, Workspace& workspace, Prompts& prompts) {
    if (mode == BackupMode::Restore) {
        if (const std::optional<std::wstring> path = prompts.AskForMacroFile(MacroDialog::OpenBackup)) {
            RestoreFile(*path, macros, workspace, prompts);
        }
    } else if (mode == BackupMode::BAll) {
        BackUp(std::nullopt, prompts);
    } else if (workspace.IsScratch()) {
        prompts.Inform(L"Please, save your macro first!");
    } else {
        BackUp(workspace.MacroName(), prompts);
    }
}

}  // namespace orvelta::editor
