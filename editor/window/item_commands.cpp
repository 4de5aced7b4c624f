#include "editor/window/item_commands.h"

#include <tuple>
#include <utility>

#include "common/store/stored_macro.h"
#include "common/ui/message_box.h"
#include "common/ui/popup_menu.h"
#include "editor/dialogs/add_dialog.h"
#include "editor/dialogs/run_options_dialog.h"
#include "editor/tasks/task_editors.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kMovedBeforeAdd[] = L"You have moved an item. Press Save or Cancel before Add an item!";
constexpr wchar_t kMovedBeforeChange[] = L"You have moved an item. Save or Cancel before remove an item!";

constexpr std::pair<std::wstring_view, TaskKind> kKindsByKey[] = {
    {L"APPS", TaskKind::Start},       {L"MAIN", TaskKind::Main},         {L"DOS", TaskKind::Dos},
    {L"PROCESSES", TaskKind::End},    {L"UNLOAD", TaskKind::Unload},     {L"ACTIVE", TaskKind::Active},
    {L"SERVICES", TaskKind::Service}, {L"EXPLORER", TaskKind::Explorer}, {L"KEYSTROKE", TaskKind::Keystroke},
    {L"MOUSE", TaskKind::MouseEvent}, {L"WATCH", TaskKind::Watch},       {L"OPTIONS", TaskKind::Command},
};

}  // namespace

ItemCommands::ItemCommands(ui::Window& window, Workspace& workspace, ItemList& list, CommandBars& bars,
                           StatusBar& status)
    : window_(window), workspace_(workspace), list_(list), bars_(bars), status_(status) {
    list_.onSelectionChange = [this] { UpdateItemButtons(); };
    list_.onClick = [this] { OnRowClick(); };
    list_.onTick = [this] { OnRowClick(); };
    list_.onRowMenu = [this](POINT onScreen) { ShowRowMenu(onScreen); };
    list_.onDoubleClick = [this] {
        if (list_.SelectedRow()) {
            EditItem();
        }
    };
}

void ItemCommands::AddItem() {
    if (RefuseWhileMoved(kMovedBeforeAdd)) {
        return;
    }
    if (const std::optional<std::wstring> key = ShowAddDialog(window_.Handle())) {
        ExplorerBarItems(*key);
    }
}

void ItemCommands::ExplorerBarItems(std::wstring_view key) {
    if (RefuseWhileMoved(kMovedBeforeAdd)) {
        return;
    }
    if (key == L"SUMMARY") {
        ShowRunOptionsDialog(window_.Handle(), workspace_);
    }
    for (const auto& [known, kind] : kKindsByKey) {
        if (known == key) {
            ShowTaskEditor(kind, {window_.Handle(), workspace_, recorder_});
        }
    }
}

void ItemCommands::EditItem() {
    const std::optional<MacroItem> item = DemandSelectedItem(L"Select an item to edit!");
    if (item && !RefuseWhileMoved(kMovedBeforeChange)) {
        ShowTaskEditor(item->Kind(), {window_.Handle(), workspace_, recorder_, item});
    }
}

void ItemCommands::RemoveItem() {
    if (RefuseWhileMoved(kMovedBeforeChange)) {
        return;
    }
    if (const std::optional<MacroItem> item = DemandSelectedItem(L"Select an item to remove!")) {
        std::ignore = workspace_.Rows().SaveItemChecks();
        if (!StoredMacro(workspace_.MacroName()).RemoveItem(item->id)) {
            workspace_.ReportHeldMacro();
        }
        workspace_.LoadListApps();
        workspace_.GoSaveMacroLocal();
    }
}

void ItemCommands::SaveItems() {
    if (workspace_.Rows().HasUnsavedMoves()) {
        // The moves stay in the list, to be saved again.
        if (!workspace_.Rows().SaveMovedItems() && workspace_.ReportHeldMacro()) {
            return;
        }
        workspace_.LoadListApps();
    }
    workspace_.SaveItemChecks();
    status_.ClearHint();
    UpdateItemButtons();
}

void ItemCommands::CancelItems() {
    workspace_.LoadListApps();
    status_.ClearHint();
}

void ItemCommands::InvertChecks() {
    workspace_.Rows().InvertChecks();
    ShowRows();
}

// Save and Cancel stay within reach for as long as there is something to save.
void ItemCommands::UpdateItemButtons() {
    const bool selected = list_.SelectedRow().has_value();
    for (const wchar_t* key : {L"S:10", L"S:11", L"S:12", L"S:13"}) {
        bars_.SetEnabled(key, selected);
    }
    for (const wchar_t* key : {L"S:14", L"S:15"}) {
        bars_.SetEnabled(key, selected || workspace_.Rows().HasUnsavedChanges());
    }
}

bool ItemCommands::RefuseWhileMoved(const wchar_t* refusal) const {
    const bool moved = workspace_.Rows().HasUnsavedMoves();
    if (moved) {
        ui::ShowInformation(refusal);
    }
    return moved;
}

// An empty list gets no box.
std::optional<MacroItem> ItemCommands::DemandSelectedItem(const wchar_t* request) {
    const std::optional<int> row = list_.SelectedRow();
    if (!row) {
        if (workspace_.Rows().Count() > 0) {
            ui::ShowInformation(request);
        }
        return std::nullopt;
    }
    if (!workspace_.Rows().IsStoredAsShown(static_cast<size_t>(*row))) {
        workspace_.LoadListApps();
        ui::ShowInformation(L"This macro was changed in another window. Please, select the item again!");
        return std::nullopt;
    }
    return workspace_.Rows().ItemAt(static_cast<size_t>(*row));
}

void ItemCommands::MoveItem(Direction direction) {
    const std::optional<int> row = list_.SelectedRow();
    if (!row) {
        return;
    }
    const auto place = static_cast<int>(workspace_.Rows().Move(static_cast<size_t>(*row), direction));
    if (place != *row) {
        list_.SelectRow(place);
        ShowRows();
        status_.ShowHint(L"After move an item up or down press Save button!");
    }
}

void ItemCommands::SetAllChecks(bool ticked) {
    workspace_.Rows().SetAllChecks(ticked);
    ShowRows();
}

void ItemCommands::ShowRows() {
    list_.Invalidate();
    UpdateItemButtons();
}

void ItemCommands::OnRowClick() {
    UpdateItemButtons();
    if (workspace_.Rows().Count() > 0) {
        status_.ShowHint(L"After check or uncheck an item press Save button!");
    }
}

void ItemCommands::ShowRowMenu(POINT onScreen) {
    const auto entry = [this](const wchar_t* caption, void (ItemCommands::*command)()) {
        return ui::MenuEntry{caption, [=, this] { (this->*command)(); }};
    };
    const ui::Menu mLVSys{
        entry(L"Check All", &ItemCommands::CheckAll),
        entry(L"Uncheck All", &ItemCommands::UncheckAll),
        entry(L"Invert", &ItemCommands::InvertChecks),
        {},
        entry(L"Add", &ItemCommands::AddItem),
        entry(L"Remove", &ItemCommands::RemoveItem),
        {},
        entry(L"Edit", &ItemCommands::EditItem),
        {},
        entry(L"Move Up", &ItemCommands::MoveItemUp),
        entry(L"Move Down", &ItemCommands::MoveItemDown),
        {},
        entry(L"Save", &ItemCommands::SaveItems),
        entry(L"Cancel", &ItemCommands::CancelItems),
    };
    OnRowClick();
    ui::ShowPopupMenu(list_, mLVSys, onScreen);
}

}  // namespace orvelta::editor
