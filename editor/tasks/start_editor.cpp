#include "common/base/paths.h"
#include "common/ui/choice_lists.h"
#include "common/ui/message_box.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/program_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmApps : public FieldsEditor<StartFields> {
public:
    explicit efrmApps(const EditorRequest& request)
        : FieldsEditor(request, L"Start application or file", L"PICTURE_START",
                       ui::HelpTopic::StartApplication) {
        if (IsEditing()) {
            SetHint(L"After editing, press Save button.");
        }
    }

private:
    void Display(const StartFields& fields) override {
        txApp.SetText(fields.file);
        txAppWDir.SetText(fields.folder);
        txCmdApp.SetText(fields.parameters);
        ComboWindow.SelectOrAdd(fields.window);
        ckWait.SetChecked(fields.wait);
    }

    StartFields Read() const override {
        return {txApp.Text(), txAppWDir.Text(), txCmdApp.Text(), ComboWindow.Text(), ckWait.IsChecked()};
    }

    void ChooseFile() {
        if (const auto path = AskForFileToStart(Handle())) {
            txApp.SetText(*path);
            txAppWDir.SetText(GetParentFolder(*path));
        }
    }

    // The runner starts a program that it waits for in the program's own folder.
    void OnWaitChanged() {
        const bool wait = ckWait.IsChecked();
        chaAppStartIn.Enable(!wait);
        txAppWDir.Enable(!wait);
        if (!wait) {
            return;
        }
        txAppWDir.SetText(GetParentFolder(txApp.Text()));
        if (ExtractFileName(txApp.Text()).ends_with(L"lnk")) {
            ui::ShowInformation(L"A Wait item can't be a shorcut. Open the program's executable.");
            txApp.Clear();
            txAppWDir.Clear();
            ckWait.SetChecked(false);
        }
    }

    ui::Label lblApp{*this, L"1. Select an application or file to start:", kInDialog.Label(135)};
    ui::Button chaOpenApp{*this, L" Open ", kInDialog.Button(405), [this] { ChooseFile(); }};
    ui::TextBox txApp{*this, kInDialog.BoxBeside(405)};

    ui::Label lblFolder{*this,
                        L"2. Select the application's Start in folder (just if you need to change it):",
                        kInDialog.Label(930)};
    ui::Button chaAppStartIn{*this, L" Start in ", kInDialog.Button(1200),
                             [this] { FillWithFolder(txAppWDir, L"Start In"); }};
    ui::TextBox txAppWDir{*this, kInDialog.BoxBeside(1200)};

    ui::Label lblCmd{*this, L"3. Write the application's command line parameter (just if you need one):",
                     kInDialog.Label(1725)};
    ui::TextBox txCmdApp{*this, kInDialog.Box(1995)};

    DelayStep picDelay{*this, 4, 2520};

    ui::Label lblWindow{*this, L"5. Window (how it will appear):", kInDialog.Label(3315)};
    ui::ComboBox ComboWindow{
        *this, kInDialog.Item(3585, 0, 2055), {keyword::kNormal, keyword::kMinimized, keyword::kMaximized}};

    ui::Label lblWait{*this, L"6. Wait (check so the next item will be executed after this one is ended):",
                      kInDialog.Label(4110)};
    ui::CheckBox ckWait{*this, L" Wait", kInDialog.Item(4380, 0, 1200), [this] { OnWaitChanged(); }};
};

}  // namespace

void ShowStartEditor(const EditorRequest& request) {
    efrmApps(request).Run();
}

}  // namespace orvelta::editor
