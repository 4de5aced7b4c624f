#pragma once

#include <functional>
#include <string>

#include "editor/document/prompts.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// What the user can do with whole macros, with all the questions and refusals on the way.
class MacroCommands {
public:
    using Step = std::function<void()>;

    MacroCommands(Workspace& workspace, Prompts& prompts);

    void NewMacroFile();
    void OpenMacro();
    void SaveMacroAs();
    void DeleteMacro();

    // For an entry of the recent list or of the favourites.
    void OpenEntry(const std::wstring& name);

    void ClickTab(size_t index);
    void CloseTab();

    // These offer to save the scratch macro first, and show the dialog unless that was cancelled.
    void StartWizard(const Step& showWizard);
    void StartManager(const Step& showManager);

    // For a step that replaces the current macro in the store. As Open does, this offers to save the scratch
    // macro first, and takes the step only if it was not saved.
    void ReplaceCurrent(const Step& replace);

    // Before the window closes. Whatever the answer, the scratch macro is kept unless it is saved.
    void OfferToSaveScratch();

    // False, after telling the user, when opening the pointer file would not run the macro that is shown.
    [[nodiscard]] bool CheckRunnable();

private:
    enum class AfterSaving { Stop, GoOn };

    bool HasScratchToSave() const;
    void LeaveScratch(const wchar_t* question, AfterSaving after, const Step& step);
    void CreateMacro();
    bool WriteCopy(const std::wstring& name, const std::wstring& path);

    Workspace& workspace_;
    Prompts& prompts_;
};

}  // namespace orvelta::editor
