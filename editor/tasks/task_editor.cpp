#include "editor/tasks/task_editor.h"

#include "common/ui/message_box.h"
#include "editor/controls/window_prompts.h"
#include "editor/document/held_macro.h"
#include "editor/tasks/path_limit.h"

namespace orvelta::editor {

TaskEditor::TaskEditor(const EditorRequest& request, const std::wstring& caption, const wchar_t* picture,
                       ui::HelpTopic help)
    : SidePanelDialog(request.owner, caption, picture, help), request_(request) {
    chaAdd.Show(!IsEditing());
    chaAddClose.Show(!IsEditing());
    chaSave.Show(IsEditing());
    (IsEditing() ? chaSave : chaAddClose).MarkAsDefault();
}

TaskEditor::DelayStep::DelayStep(TaskEditor& editor, int step, int top)
    : DelayStep(editor, kInDialog.Area(top, kHeight), StepLabel(step)) {}

TaskEditor::DelayStep::DelayStep(TaskEditor& editor, const ui::Bounds& bounds, const std::wstring& label,
                                 int lowestSecond)
    : DelayBoxes(editor, bounds, label, lowestSecond) {
    editor.delayStep_ = this;
}

void TaskEditor::Run() {
    if (request_.edited) {
        delayStep_->ShowDelay(request_.edited->delay);
        LoadItemForEdit(*request_.edited);
    }
    ShowModal();
}

void TaskEditor::OnEnter() {
    if (IsEditing()) {
        SaveEditedItem();
    } else {
        AddNewItem(Then::Close);
    }
}

void TaskEditor::AddNewItem(Then then) {
    if (!Accepts() || !Publish(WriteNewItems(StoredMacro(request_.host.MacroName())))) {
        return;
    }
    if (then == Then::Close) {
        Close();
        return;
    }
    if (!KeepsDelayAfterAdd()) {
        delayStep_->ResetDelayFields();
    }
    ClearInputs();
}

void TaskEditor::SaveEditedItem() {
    if (!request_.edited || !Accepts()) {
        return;
    }
    const StoredMacro macro(request_.host.MacroName());
    // Overwriting by id alone would put the inputs in place of whatever item now has that id.
    if (!macro.HoldsItem(*request_.edited)) {
        request_.host.LoadListApps();
        ui::ShowInformation(
            L"This item was changed in another window and could not be saved. Please, select it again!");
        return;
    }
    MacroItem item = Item();
    item.id = request_.edited->id;
    if (Publish(macro.OverwriteItem(item))) {
        Close();
    }
}

bool TaskEditor::Accepts() const {
    Refusal refusal = Check();
    if (!refusal) {
        refusal = RefuseLongPaths(Item());
    }
    if (refusal && !refusal->empty()) {
        ui::ShowInformation(*refusal);
    }
    return !refusal;
}

bool TaskEditor::Publish(bool written) {
    request_.host.LoadListApps();
    // Only painting: handling all messages here would let the second click of a double click add the item
    // again.
    RedrawWindow(request_.owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    request_.host.GoSaveMacroLocal();
    if (!written) {
        WindowPrompts prompts(request_.owner);
        if (!ReportHeldMacro(request_.host.MacroName(), prompts)) {
            prompts.ReportFailure(
                L"The item could not be saved: Windows refused to store it in the registry.");
        }
    }
    return written;
}

}  // namespace orvelta::editor
