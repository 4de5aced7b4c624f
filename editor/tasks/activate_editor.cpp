#include "common/system/window_list.h"
#include "common/ui/choice_lists.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/target_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmActive : public FieldsEditor<ActivateFields> {
public:
    explicit efrmActive(const EditorRequest& request)
        : FieldsEditor(request, L"Activate window", L"PICTURE_ACTIVATE", ui::HelpTopic::ActivateWindow) {
        EnumTopWindows();
        ShowTarget();
    }

private:
    void Display(const ActivateFields& fields) override {
        (fields.partOfTitle ? optPart : optAll).Select();
        (fields.partOfTitle ? txApp : txAppList).SetText(fields.title);
    }

    ActivateFields Read() const override {
        return {(optPart.IsSelected() ? txApp : txAppList).Text(), optPart.IsSelected()};
    }

    void ClearInputs() override { txApp.Clear(); }

    void EnumTopWindows() {
        for (const TitledWindow& window : ListSwitchableWindows(Handle())) {
            List1.Add(window.title);
        }
    }

    void ShowTarget() {
        List1.Show(optAll.IsSelected());
        txAppList.Show(optAll.IsSelected());
        txApp.Show(optPart.IsSelected());
    }

    // Into both boxes, so that a part can be cut from a listed title.
    void TakeTitle() {
        txApp.SetText(List1.SelectedText());
        txAppList.SetText(List1.SelectedText());
    }

    DelayStep picDelay{*this, 1, 135};

    ui::Label lblTarget{*this,
                        L"2. Select a target (wether to activate a window by part or by all its title):",
                        kInDialog.Label(960)};
    ui::OptionButton optAll{*this, L"All title", kInDialog.Item(1245, 0, 1200), [this] { ShowTarget(); }};
    ui::OptionButton optPart{optAll, L"Part of title", kInDialog.Item(1245, 1290, 1500),
                             [this] { ShowTarget(); }};

    ui::ListBox List1{*this, kInDialog.Area(1590, 2745), [this] { TakeTitle(); }};
    ui::TextBox txAppList{*this, kInDialog.Box(4455), {}, ui::TextBox::Kind::ReadOnly};
    ui::TextBox txApp{*this, kInDialog.Box(1590)};
};

}  // namespace

void ShowActivateEditor(const EditorRequest& request) {
    efrmActive(request).Run();
}

}  // namespace orvelta::editor
