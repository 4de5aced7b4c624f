#include "common/ui/choice_lists.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/program_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmDOS : public FieldsEditor<ConsoleFields> {
public:
    explicit efrmDOS(const EditorRequest& request)
        : FieldsEditor(request, L"Start DOS application", L"PICTURE_CONSOLE", ui::HelpTopic::DosApplication) {
    }

private:
    void Display(const ConsoleFields& fields) override {
        txApp.SetText(fields.file);
        txCmd.SetText(fields.argument);
        ComboDOS.SelectOrAdd(fields.window);
    }

    ConsoleFields Read() const override { return {txApp.Text(), txCmd.Text(), ComboDOS.Text()}; }

    void ChooseFile() {
        if (const auto path = AskForFileToStart(Handle())) {
            txApp.SetText(*path);
        }
    }

    ui::Label lblApp{*this, L"1. Select the application or file to start:", kInDialog.Label(135)};
    ui::Button chaOpen{*this, L" Open ", kInDialog.Button(405), [this] { ChooseFile(); }};
    ui::TextBox txApp{*this, kInDialog.BoxBeside(405)};

    ui::Label lblCmd{*this, L"2. Write the command line argument:", kInDialog.Label(1035)};
    ui::TextBox txCmd{*this, kInDialog.Box(1305)};

    ui::Label lblWindow{*this, L"3. Window (how it will appear):", kInDialog.Label(1935)};
    ui::ComboBox ComboDOS{
        *this, kInDialog.Item(2205, 0, 2055), {keyword::kNormal, keyword::kShow, keyword::kHide}};

    DelayStep picDelay{*this, 4, 2835};
};

}  // namespace

void ShowConsoleEditor(const EditorRequest& request) {
    efrmDOS(request).Run();
}

}  // namespace orvelta::editor
