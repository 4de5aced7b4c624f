#pragma once

#include <string_view>

#include "editor/document/workspace.h"
#include "editor/window/bars/command_bars.h"
#include "editor/window/click_recorder.h"
#include "editor/window/item_list.h"
#include "editor/window/status_bar.h"

namespace orvelta::editor {

// What the user can do with the items of the current macro, from the list, the bars and the side panel.
class ItemCommands {
public:
    ItemCommands(ui::Window& window, Workspace& workspace, ItemList& list, CommandBars& bars,
                 StatusBar& status);

    void AddItem();

    // Opens the dialog for a key of the side panel.
    void ExplorerBarItems(std::wstring_view key);

    void EditItem();
    void RemoveItem();
    void MoveItemUp() { MoveItem(Direction::Up); }
    void MoveItemDown() { MoveItem(Direction::Down); }
    void SaveItems();
    void CancelItems();
    void CheckAll() { SetAllChecks(true); }
    void UncheckAll() { SetAllChecks(false); }
    void InvertChecks();

    void UpdateItemButtons();

private:
    bool RefuseWhileMoved(const wchar_t* refusal) const;
    std::optional<MacroItem> DemandSelectedItem(const wchar_t* request);
    void MoveItem(Direction direction);
    void SetAllChecks(bool ticked);
    void ShowRows();
    void OnRowClick();
    void ShowRowMenu(POINT onScreen);

    ui::Window& window_;
    Workspace& workspace_;
    ItemList& list_;
    CommandBars& bars_;
    StatusBar& status_;
    ClickRecorder recorder_{window_, workspace_};
};

}  // namespace orvelta::editor
