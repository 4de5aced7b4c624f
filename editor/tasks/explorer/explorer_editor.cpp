#include <map>

#include "common/ui/choice_lists.h"
#include "common/ui/message_box.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/explorer/operation_panel.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmExplorer : public FieldsEditor<ExplorerFields> {
public:
    explicit efrmExplorer(const EditorRequest& request)
        : FieldsEditor(request, L"Explorer", L"PICTURE_EXPLORER", ui::HelpTopic::Explorer) {
        for (const ExplorerOperation& operation : ExplorerOperations().subspan(1)) {
            if (!panels_.contains(operation.family)) {
                panels_[operation.family] = MakeOperationPanel(operation.family, *this);
            }
        }
    }

private:
    void Display(const ExplorerFields& fields) override {
        ComboCommand.Select(fields.operation);
        if (shown_) {
            shown_->Display(fields);
        }
    }

    ExplorerFields Read() const override {
        ExplorerFields fields = shown_ ? shown_->Read() : ExplorerFields{};
        fields.operation = ComboCommand.Text();
        return fields;
    }

    void ClearInputs() override { shown_->ClearInputs(); }

    void OnOperationChosen() {
        const ExplorerOperation& operation = FindExplorerOperation(ComboCommand.Text());
        SetHelpTopic(operation.help);
        shown_ = operation.family == ExplorerFamily::None ? nullptr : panels_.at(operation.family).get();
        if (shown_) {
            shown_->Choose(operation);
        } else {
            ClearFields();
        }
        for (const auto& [family, panel] : panels_) {
            panel->Show(panel.get() == shown_);
        }
    }

    void ClearFields() {
        for (const auto& [family, panel] : panels_) {
            panel->ClearFields();
        }
        picDelay.ResetDelayFields();
    }

    ui::Label lblCommand{*this, L"1. Select a command:", kInDialog.Label(135)};
    ui::ComboBox ComboCommand{*this, kInDialog.Item(405, 0, 2865), NamesOf(ExplorerOperations()),
                              [this] { OnOperationChosen(); }};
    DelayStep picDelay{*this, 2, 885};

    std::map<ExplorerFamily, std::unique_ptr<OperationPanel>> panels_;
    OperationPanel* shown_ = nullptr;
};

}  // namespace

void ShowExplorerEditor(const EditorRequest& request) {
    if (request.edited && IsOldExplorerOperation(request.edited->command)) {
        ui::ShowInformation(OldExplorerOperationMessage(request.edited->command));
    } else {
        efrmExplorer(request).Run();
    }
}

}  // namespace orvelta::editor
