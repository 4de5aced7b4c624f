#include "editor/document/macro_commands.h"

#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "editor/document/held_macro.h"
#include "editor/document/macro_erasing.h"
#include "editor/document/macro_files.h"
#include "editor/document/new_macro.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kSaveQuestion[] = L"Save current Macro?";

}  // namespace

MacroCommands::MacroCommands(Workspace& workspace, Prompts& prompts)
    : workspace_(workspace), prompts_(prompts) {}

void MacroCommands::NewMacroFile() {
    LeaveScratch(kSaveQuestion, AfterSaving::Stop, [this] { CreateMacro(); });
}

void MacroCommands::OpenMacro() {
    LeaveScratch(kSaveQuestion, AfterSaving::Stop, [this] {
        if (const std::optional<std::wstring> path = prompts_.AskForMacroFile(MacroDialog::Open)) {
            workspace_.OpenPointerFile(*path);
        }
    });
}

void MacroCommands::SaveMacroAs() {
    while (const std::optional<std::wstring> path = prompts_.AskForMacroFile(MacroDialog::SaveAs)) {
        const std::wstring name = MacroNameOfPath(*path);
        if (!IsPointerPath(*path)) {
            prompts_.Inform(NotWrittenMessage(*path));
        } else if (FileExists(*path)) {
            prompts_.Inform(L"You can't overwrite a macro while saving it as... Please choose another name!");
        } else if (const std::optional<std::wstring> refusal = CheckFileOfOtherMacro(name, *path)) {
            prompts_.Inform(Concat(*refusal, L' ', kChooseAnother));
        } else if (IsNameUsed(name)) {
            prompts_.Inform(UsedNameMessage(name));
        } else {
            if (WriteCopy(name, *path)) {
                workspace_.WithScratchGivenUp([&] { workspace_.HandOverMacro(name, *path); });
            } else if (!ReportHeldMacro(name, prompts_)) {
                prompts_.ReportFailure(NotWrittenMessage(*path));
            }
            return;
        }
    }
}

void MacroCommands::DeleteMacro() {
    AskAndDeleteMacro(workspace_.MacroName(), workspace_.MacroPath(), JobFile::Delete, workspace_, prompts_);
}

void MacroCommands::OpenEntry(const std::wstring& name) {
    LeaveScratch(kSaveQuestion, AfterSaving::Stop, [this, name] { workspace_.OpenMacroByName(name); });
}

void MacroCommands::ClickTab(size_t index) {
    if (HasScratchToSave()) {
        NewMacroFile();
    } else {
        workspace_.OpenMacroByName(workspace_.Tabs().Names().at(index));
    }
}

void MacroCommands::CloseTab() {
    if (!workspace_.IsScratch() || workspace_.Tabs().Names().size() > 1) {
        LeaveScratch(kSaveQuestion, AfterSaving::Stop, [this] { workspace_.CloseTab(); });
    }
}

void MacroCommands::StartWizard(const Step& showWizard) {
    LeaveScratch(kSaveQuestion, AfterSaving::GoOn, showWizard);
}

void MacroCommands::StartManager(const Step& showManager) {
    LeaveScratch(L"Save the current Macro?", AfterSaving::GoOn, showManager);
}

void MacroCommands::ReplaceCurrent(const Step& replace) {
    LeaveScratch(kSaveQuestion, AfterSaving::Stop, replace);
}

void MacroCommands::OfferToSaveScratch() {
    if (HasScratchToSave() && prompts_.Ask(kSaveQuestion)) {
        workspace_.SaveItemChecks();
        SaveMacroAs();
    }
}

bool MacroCommands::CheckRunnable() {
    if (workspace_.Rows().Count() == 0) {
        prompts_.Inform(L"The Macro was not configured!");
        return false;
    }
    if (workspace_.Rows().HasUnsavedChecks()) {
        prompts_.ReportFailure(L"The Macro was not run, because its check marks could not be saved!");
        return false;
    }
    const std::wstring& name = workspace_.MacroName();
    const std::wstring& path = workspace_.MacroPath();
    if (PointsTo(path, name) || (workspace_.IsScratch() && WritePointerFile(path, name))) {
        return true;
    }
    prompts_.Inform(NotFoundMessage(MacroCaption(name)));
    return false;
}

bool MacroCommands::HasScratchToSave() const {
    return workspace_.IsScratch() && workspace_.Rows().Count() > 0;
}

// For every step that may open another macro.
void MacroCommands::LeaveScratch(const wchar_t* question, AfterSaving after, const Step& step) {
    if (!HasScratchToSave()) {
        step();
    } else if (!prompts_.Ask(question)) {
        workspace_.WithScratchGivenUp(step);
    } else {
        SaveMacroAs();
        if (after == AfterSaving::GoOn && !workspace_.IsScratch()) {
            step();
        }
    }
}

void MacroCommands::CreateMacro() {
    const std::optional<std::wstring> path = AskForNewMacroFile(prompts_);
    if (!path) {
        return;
    }
    const std::wstring name = MacroNameOfPath(*path);
    const std::optional<std::wstring> replaced = MacroReplacedWith(*path);
    if (!WritePointerFile(*path, name)) {
        prompts_.ReportFailure(NotWrittenMessage(*path));
        return;
    }
    // The file names the replaced macro as before, which stays whole where it cannot go: opening it then
    // would show its old items as the new macro.
    if (replaced && !EraseMacro(*replaced) && ReportHeldMacro(*replaced, prompts_, HeldChange::Replace)) {
        return;
    }
    workspace_.HandOverMacro(name, *path);
}

// Neither the name nor the file is in use. The file goes last: until it names the copy, a forced end leaves a
// copy that the next start erases.
bool MacroCommands::WriteCopy(const std::wstring& name, const std::wstring& path) {
    using enum MacroValue;
    const StoredMacro copy(name);
    return copy.Create([&] {
        return copy.Write(Name, name) && copy.Write(Path, path) &&
               copy.CopyValuesFrom(StoredMacro(workspace_.MacroName()),
                                   {Alert, AppsCounter, Confirmation, Message, Information}) &&
               copy.ReplaceItems(workspace_.Rows().AllItems(), 0) && WritePointerFile(path, name);
    });
}

}  // namespace orvelta::editor
