#pragma once

#include <functional>
#include <optional>

#include "common/store/settings.h"
#include "common/ui/list_view.h"
#include "editor/document/item_rows.h"
#include "editor/window/item_icons.h"

namespace orvelta::editor {

// Shows the rows. The control holds nothing but their number and the selection: texts, icons and ticks are
// fetched for the rows in sight, so a long macro opens as fast as it can be read.
class ItemList : public ui::ListView {
public:
    ItemList(Window& parent, const ui::Bounds& bounds, ItemRows& rows);

    // After the user has ticked or unticked a row.
    ui::Action onTick;
    // With the point on the screen where the menu belongs.
    std::function<void(POINT)> onRowMenu;

    // For rows that have been loaded afresh. Nothing is selected afterwards.
    void FillListView();
    void ScrollToTop();

    void ShowGridLines();

    ColumnWidths Widths() const;
    void SetWidths(const ColumnWidths& widths);
    // Within which stored widths are taken.
    static ColumnLimits WidthLimits();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNotify(NMHDR& header) override;

private:
    bool IsRow(int row) const;
    void Describe(LVITEMW& cell);
    std::optional<int> TickBoxAt(POINT point) const;
    void ToggleTick(int row);
    void ShowMenuAt(POINT onScreen);
    POINT SelectedRowCorner() const;
    void ShowColumnMenu();

    ItemRows& rows_;
    ItemIcons icons_{Handle()};
};

}  // namespace orvelta::editor
