#include "editor/tasks/name_picker.h"

#include "common/ui/list_view_styles.h"

namespace orvelta::editor {

NamePicker::NamePicker(EditorMode mode, ui::ListView& list, ui::TextBox& box)
    : mode_(mode), list_(list), box_(box) {
    if (mode == EditorMode::Add) {
        ui::EnhListView_Add_CheckBoxes(list);
        box.Hide();
        return;
    }
    list.onClick = list.onArrowKey = [&list, &box] {
        if (const std::optional<int> row = list.SelectedRow()) {
            box.SetText(list.CellText(*row));
        }
    };
}

std::wstring NamePicker::Name() const {
    if (mode_ == EditorMode::Edit) {
        return box_.Text();
    }
    const TextList ticked = list_.CheckedTexts();
    return ticked.empty() ? L"" : ticked.front();
}

bool NamePicker::WriteTickedItems(const StoredMacro& macro, const MacroItem& model) {
    if (!WriteItemPerName(macro, model, list_.CheckedTexts())) {
        return false;
    }
    list_.SetAllChecks(false);
    return true;
}

bool WriteItemPerName(const StoredMacro& macro, const MacroItem& model, const TextList& names) {
    std::vector<MacroItem> items;
    for (const std::wstring& name : names) {
        items.emplace_back(model).file = name;
    }
    return macro.AddItems(items);
}

}  // namespace orvelta::editor
