#include <set>

#include "common/base/paths.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/list_view_styles.h"
#include "editor/controls/program_files.h"
#include "editor/controls/service_list.h"
#include "editor/wizards/file_list.h"
#include "editor/wizards/wizard.h"
#include "editor/wizards/wizard_choices.h"
#include "editor/wizards/wizards.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kOverview[] =
    L"This kind of Macro is recommended for games and it will, at the same time, end applications (or "
    L"processes) and stop Windows services; it will launch a Main Application (the game) and after you exit "
    L"it, it will start, automatically, applications and services.";
constexpr wchar_t kStopHint[] =
    L"It is recommended to restart services after Main application. Uncheck the option just if you need...";
constexpr wchar_t kMainHint[] = L"The Main Application could be any program, not only a game...";
constexpr wchar_t kRestartHint[] =
    L"Uncheck a service that was configured to restart after Main Application (Step 3) will not take effect.";
constexpr wchar_t kNoServiceToStart[] = L"You didn't select any service to start! Continue anyway?";

class frmGameWizard : public ChoicesWizard<GameChoices> {
public:
    frmGameWizard(HWND owner, MacroHost& host, const ServiceList& services)
        : ChoicesWizard(owner, host,
                        {L"Wizard - Game Macro", L"PICTURE_GAME_WIZARD", ui::HelpTopic::GameWizard, kOverview,
                         L"Press Finish to save this Game Macro."}),
          lvServices(stopPage_, ListArea(), services),
          lvServicesStart(restartPage_, ListArea(), services) {
        ui::EnhListView_Add_CheckBoxes(lvServices);
        ui::EnhListView_Add_CheckBoxes(lvServicesStart);
        ckRestartApp.SetChecked(true);
        ckRestart.SetChecked(true);
    }

private:
    GameChoices Read() const override {
        return {ListProc.Entries(), lvServices.CheckedTexts(), txMain.Text(),
                txCommand.Text(),   ListApps.Entries(),        lvServicesStart.CheckedTexts()};
    }

    std::optional<std::wstring> ChooseProgramToEnd() {
        const std::optional<std::wstring> path = AskForProgramToEnd(Handle());
        if (!path) {
            return std::nullopt;
        }
        if (ckRestartApp.IsChecked()) {
            ListApps.Add(*path);
        }
        return GetFileName(*path);
    }

    void ChooseMainApplication() {
        if (const auto path = ui::ShowOpenDialog(
                Handle(), {.title = L"Open an Application", .filter = kStartablesFilter})) {
            txMain.SetText(RefuseShortcutAsMain(*path) ? L"" : *path);
            UpdateNext();
        }
    }

    bool ConfirmServicesToStop() {
        for (int row = 0; row < lvServices.RowCount(); ++row) {
            if (lvServices.IsChecked(row) && ckRestart.IsChecked()) {
                restartRows_.insert(row);
            } else if (lvServices.IsChecked(row)) {
                restartRows_.erase(row);
            }
        }
        return ConfirmIfNone(lvServices.CheckedTexts(), kNoServiceToStop);
    }

    void MergeServicesToStart() {
        for (int row = 0; row < lvServicesStart.RowCount(); ++row) {
            if (restartRows_.contains(row) || lvServicesStart.IsChecked(row)) {
                lvServicesStart.SetListItemChecked(row, true);
                restartRows_.insert(row);
            }
        }
    }

    bool ConfirmServicesToStart() {
        MergeServicesToStart();
        return ConfirmIfNone(lvServicesStart.CheckedTexts(), kNoServiceToStart);
    }

    // The services that step 6 keeps ticked. A row stands for the same service in both lists.
    std::set<int> restartRows_;

    Page endPage_{
        *this, L"Step 2: End Applications", {.isComplete = [this] { return ListProc.HasEntries(); }}};
    ui::Label lblRestartApp{endPage_,
                            L"1. Uncheck if you don't want to restart the application automatically:",
                            kInPanel.Label(kBelowHeading)};
    ui::CheckBox ckRestartApp{endPage_, L"Restart application after Main Application",
                              kInPanel.Label(kBelowFirstLine)};
    ui::Label lblEnd{endPage_, L"2. Press Add to select applications:", kInPanel.Label(1200)};
    FileList ListProc{endPage_, 1470, [this] { return ChooseProgramToEnd(); }, [this] { UpdateNext(); }};
    ui::Label lblEndNext{endPage_, L"3. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page stopPage_{*this, L"Step 3: Stop Services", {.hint = kStopHint, .confirm = [this] {
                                                         return ConfirmServicesToStop();
                                                     }}};
    ui::Label lblStop{stopPage_, L"1. Check services to stop:", kInPanel.Label(kBelowHeading)};
    ServiceListView lvServices;
    ui::CheckBox ckRestart{stopPage_, L"Restart service after Main Application (recommended)",
                           kInPanel.Label(kLastLine)};

    Page mainPage_{*this, L"Step 4: Main Application", {.hint = kMainHint, .isComplete = [this] {
                                                            return !txMain.IsEmpty();
                                                        }}};
    ui::Label lblMain{mainPage_, L"1. Press Open to select the game's executable:",
                      kInPanel.Label(kBelowHeading)};
    ui::Button chaOpen{mainPage_, L" Open ", kInPanel.Button(kBelowFirstLine),
                       [this] { ChooseMainApplication(); }};
    ui::TextBox txMain{mainPage_, kInPanel.BoxBeside(kBelowFirstLine), {}, ui::TextBox::Kind::ReadOnly};
    ui::Label lblCommand{mainPage_, L"2. Write a command line if any (this is an option):",
                         kInPanel.Label(1350)};
    ui::TextBox txCommand{mainPage_, kInPanel.Box(1620)};
    ui::Label lblMainNext{mainPage_, L"3. Press Next to continue.", kInPanel.Label(2250)};

    // Its list may be empty on arrival, but emptying it here disables Next.
    Page startPage_{*this, L"Step 5: Start Apps or Files after the Main Application"};
    ui::Label lblStart{startPage_, L"1. Press Add to select applications and/or files:",
                       kInPanel.Label(kBelowHeading)};
    FileList ListApps{startPage_, kBelowFirstLine, [this] { return AskForFileToStart(Handle()); },
                      [this] { EnableNext(ListApps.HasEntries()); }};
    ui::Label lblStartNext{startPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page restartPage_{*this,
                      L"Step 6: Start Services after the Main Application",
                      {.hint = kRestartHint,
                       .confirm = [this] { return ConfirmServicesToStart(); },
                       .onEnter = [this] { MergeServicesToStart(); },
                       .onLeave = [this] { MergeServicesToStart(); }}};
    ui::Label lblRestart{restartPage_,
                         L"1. Check services to automatically start after the Main Application is ended:",
                         kInPanel.Label(kBelowHeading)};
    ServiceListView lvServicesStart;
    ui::Label lblRestartNext{restartPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};
};

}  // namespace

void StartGameWizard(HWND owner, MacroHost& host) {
    if (const std::optional<ServiceList> services = LoadServices()) {
        frmGameWizard(owner, host, *services).Run();
    }
}

}  // namespace orvelta::editor
