#pragma once

#include "common/store/stored_macro.h"
#include "common/ui/list_view.h"
#include "common/ui/text_controls.h"
#include "editor/tasks/task_fields.h"

// What the three list editors share. To add, the user ticks any number of rows and gets an item for each.
// To edit, the user picks one row into a text box, or types there.
namespace orvelta::editor {

class NamePicker {
public:
    // Gives the list its check boxes and hides the box, or makes the list fill the box.
    NamePicker(EditorMode mode, ui::ListView& list, ui::TextBox& box);

    // The edited name, or the first that is ticked.
    std::wstring Name() const;

    // Clears the ticks once their items are stored.
    [[nodiscard]] bool WriteTickedItems(const StoredMacro& macro, const MacroItem& model);

private:
    EditorMode mode_;
    ui::ListView& list_;
    ui::TextBox& box_;
};

// Appends a copy of the model for each name, with the name as its `file`.
[[nodiscard]] bool WriteItemPerName(const StoredMacro& macro, const MacroItem& model, const TextList& names);

}  // namespace orvelta::editor
