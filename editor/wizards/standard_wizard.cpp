#include "common/base/paths.h"
#include "editor/controls/program_files.h"
#include "editor/wizards/file_list.h"
#include "editor/wizards/wizard.h"
#include "editor/wizards/wizard_choices.h"
#include "editor/wizards/wizards.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kOverview[] =
    L"This is the basic Macro. It will, at the same time, end applications or processes and then start "
    L"selected applications or files.";

class frmStandardWizard : public ChoicesWizard<StandardChoices> {
public:
    frmStandardWizard(HWND owner, MacroHost& host)
        : ChoicesWizard(
              owner, host,
              {L"Wizard - Standard Macro", L"PICTURE_STANDARD_WIZARD", ui::HelpTopic::StandardWizard,
               kOverview, L"Press Finish to save this Standard Macro."}) {}

private:
    StandardChoices Read() const override { return {ListProc.Entries(), ListApps.Entries()}; }

    std::optional<std::wstring> ChooseProgramToEnd() {
        const std::optional<std::wstring> path = AskForProgramToEnd(Handle());
        return path ? std::optional(GetFileName(*path)) : std::nullopt;
    }

    Page endPage_{
        *this, L"Step 2: End Applications", {.isComplete = [this] { return ListProc.HasEntries(); }}};
    ui::Label lblEnd{endPage_, L"1. Press Add to select applications to end (e.g. file.exe):",
                     kInPanel.Label(kBelowHeading)};
    FileList ListProc{endPage_, kBelowFirstLine, [this] { return ChooseProgramToEnd(); },
                      [this] { UpdateNext(); }};
    ui::Label lblEndNext{endPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page startPage_{*this, L"Step 3: Start Applications or Files", {.isComplete = [this] {
                        return ListApps.HasEntries();
                    }}};
    ui::Label lblStart{startPage_, L"1. Press Add to select applications or files to start:",
                       kInPanel.Label(kBelowHeading)};
    FileList ListApps{startPage_, kBelowFirstLine, [this] { return AskForFileToStart(Handle()); },
                      [this] { UpdateNext(); }};
    ui::Label lblStartNext{startPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};
};

}  // namespace

void StartStdWizard(HWND owner, MacroHost& host) {
    frmStandardWizard(owner, host).Run();
}

}  // namespace orvelta::editor
