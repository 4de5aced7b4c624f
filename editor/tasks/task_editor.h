#pragma once

#include <string>

#include "common/store/stored_macro.h"
#include "common/ui/side_panel_dialog.h"
#include "editor/controls/delay_boxes.h"
#include "editor/controls/places.h"
#include "editor/tasks/task_editors.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

// What all task editors share: the window, its buttons and keys, and the Add, Save and Edit-load steps.
// An editor derives from FieldsEditor below.
class TaskEditor : public ui::SidePanelDialog {
public:
    // Loads the edited item, if there is one, and shows the editor modally.
    void Run();

protected:
    TaskEditor(const EditorRequest& request, const std::wstring& caption, const wchar_t* picture,
               ui::HelpTopic help);

    // Every editor declares one of these, where the delay comes in its tab order.
    class DelayStep : public DelayBoxes {
    public:
        DelayStep(TaskEditor& editor, int step, int top);
        DelayStep(TaskEditor& editor, const ui::Bounds& bounds, const std::wstring& label,
                  int lowestSecond = 0);
    };

    EditorMode Mode() const { return request_.edited ? EditorMode::Edit : EditorMode::Add; }
    bool IsEditing() const { return Mode() == EditorMode::Edit; }
    std::wstring DelayText() const { return delayStep_->DelayText(); }

    virtual Refusal Check() const = 0;
    virtual MacroItem Item() const = 0;
    virtual void LoadItemForEdit(const MacroItem& item) = 0;

    // After an Add that keeps the editor open. The delay is reset first, unless KeepsDelayAfterAdd.
    virtual void ClearInputs() = 0;
    virtual bool KeepsDelayAfterAdd() const { return false; }

    [[nodiscard]] virtual bool WriteNewItems(const StoredMacro& macro) { return macro.AddItem(Item()); }

    void OnEnter() override;

private:
    enum class Then { StayOpen, Close };

    void AddNewItem(Then then);
    void SaveEditedItem();
    bool Accepts() const;
    bool Publish(bool written);

    EditorRequest request_;
    DelayBoxes* delayStep_ = nullptr;

    ui::Button chaAdd{*this, L" Add ", {3720, kFootTop, 1095, 330}, [this] { AddNewItem(Then::StayOpen); }};
    ui::Button chaAddClose{
        *this, L" Add and Close ", {4920, kFootTop, 1455, 330}, [this] { AddNewItem(Then::Close); }};
    ui::Button chaSave{*this, L" Save ", FootButton(2), [this] { SaveEditedItem(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(1), [this] { Close(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(0), [this] { ShowHelpTopic(); }};
};

// An editor is its controls, and the two routines that carry its fields into them and back.
template <TaskFields Fields>
class FieldsEditor : public TaskEditor {
protected:
    using TaskEditor::TaskEditor;

    virtual void Display(const Fields& fields) = 0;
    virtual Fields Read() const = 0;

    Refusal Check() const override { return Read().Check(Mode()); }
    MacroItem Item() const override { return Read().ToItem(DelayText()); }
    void LoadItemForEdit(const MacroItem& item) override { Display(Fields::FromItem(item)); }
    void ClearInputs() override { Display({}); }
};

}  // namespace orvelta::editor
