#include "common/system/window_list.h"
#include "common/ui/choice_lists.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/name_picker.h"
#include "editor/tasks/target_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmUnload : public FieldsEditor<UnloadFields> {
public:
    explicit efrmUnload(const EditorRequest& request)
        : FieldsEditor(request, L"Unload application", L"PICTURE_UNLOAD", ui::HelpTopic::UnloadApplication) {
        FillWindowList();
    }

private:
    void Display(const UnloadFields& fields) override {
        txApp.SetText(fields.title);
        comboUnload.SelectOrAdd(fields.command);
    }

    UnloadFields Read() const override { return {picker_.Name(), comboUnload.Text()}; }

    bool WriteNewItems(const StoredMacro& macro) override { return picker_.WriteTickedItems(macro, Item()); }

    void FillWindowList() {
        for (const TitledWindow& window : ListTitledWindows()) {
            View3.AddRow({window.title});
        }
    }

    ui::Label lblTitle{*this, L"1. Select a window name or title to unload:", kInDialog.Label(135)};
    ui::ListView View3{*this,
                       kInDialog.Area(420, IsEditing() ? 2730 : 3570),
                       {{L"Text", ui::ListView::WidthOfSoleColumn({.width = kWidth})}}};
    ui::TextBox txApp{*this, kInDialog.Box(3300)};

    ui::Label lblCommand{*this, L"2. Command:", kInDialog.Item(4155, 0, 2400)};
    ui::ComboBox comboUnload{
        *this, kInDialog.Item(4425, 0, 2055), {keyword::kCloseNicely, keyword::kQuit, keyword::kForceQuit}};

    DelayStep picDelay{*this, kInDialog.Item(4155, 3000, 3000, DelayBoxes::kHeight),
                       DelayBoxes::StepLabel(3)};

    NamePicker picker_{Mode(), View3, txApp};
};

}  // namespace

void ShowUnloadEditor(const EditorRequest& request) {
    efrmUnload(request).Run();
}

}  // namespace orvelta::editor
