#include "common/base/paths.h"
#include "common/ui/choice_lists.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/program_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmMain : public FieldsEditor<MainApplicationFields> {
public:
    explicit efrmMain(const EditorRequest& request)
        : FieldsEditor(request, L"Main application", L"PICTURE_MAIN_APPLICATION",
                       ui::HelpTopic::MainApplication) {}

private:
    void Display(const MainApplicationFields& fields) override {
        folder_ = fields.folder;
        txApp.SetText(fields.file);
        txCmd.SetText(fields.parameters);
        ComboWindow.SelectOrAdd(fields.window);
    }

    MainApplicationFields Read() const override {
        return {txApp.Text(), folder_, txCmd.Text(), ComboWindow.Text()};
    }

    void ChooseFile() {
        if (const auto path = AskForFileToStart(Handle())) {
            folder_ = GetParentFolder(*path);
            txApp.SetText(*path);
        }
    }

    void OnFileChanged() {
        if (RefuseShortcutAsMain(txApp.Text())) {
            txApp.Clear();
        }
    }

    std::wstring folder_;

    ui::Label lblApp{*this, L"1. Select the Main application:", kInDialog.Label(135)};
    ui::Button chaOpen{*this, L" Open ", kInDialog.Button(405), [this] { ChooseFile(); }};
    ui::TextBox txApp{*this, kInDialog.BoxBeside(405), [this] { OnFileChanged(); }};

    ui::Label lblCmd{*this, L"2. Write the application's command line parameter (just if you need one):",
                     kInDialog.Label(1035)};
    ui::TextBox txCmd{*this, kInDialog.Box(1305)};

    ui::Label lblWindow{*this, L"3. Window (how it will appear):", kInDialog.Label(1935)};
    ui::ComboBox ComboWindow{
        *this, kInDialog.Item(2205, 0, 2055), {keyword::kNormal, keyword::kMinimized, keyword::kMaximized}};

    DelayStep picDelay{*this, 4, 2835};
};

}  // namespace

void ShowMainApplicationEditor(const EditorRequest& request) {
    efrmMain(request).Run();
}

}  // namespace orvelta::editor
