#include "editor/window/item_list.h"

#include <windowsx.h>

#include <algorithm>

#include "common/ui/popup_menu.h"
#include "editor/document/row_texts.h"

namespace orvelta::editor {
namespace {

struct ItemColumn {
    const wchar_t* caption;
    std::wstring RowTexts::*text;
    // In twips: at first, and when the column menu shows the column again.
    int designWidth;
    int restoredWidth;
};

constexpr ItemColumn kColumns[] = {
    {L"Item", &RowTexts::item, 2250, 2000}, {L"Task", &RowTexts::task, 2880, 3400},
    {L"Delay", &RowTexts::delay, 840, 600}, {L"Show", &RowTexts::show, 930, 600},
    {L"Misc", &RowTexts::misc, 1020, 600},
};
static_assert(std::size(kColumns) == ColumnWidths().size());

// In twips: narrower, a column shows less of its caption than the first letter and the ellipsis.
constexpr int kLeastReadableWidth = 450;

constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

std::vector<ui::Column> DesignColumns() {
    std::vector<ui::Column> columns;
    for (const ItemColumn& column : kColumns) {
        columns.push_back({column.caption, column.designWidth});
    }
    return columns;
}

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

ItemList::ItemList(Window& parent, const ui::Bounds& bounds, ItemRows& rows)
    : ListView(parent, bounds, DesignColumns(), LVS_OWNERDATA), rows_(rows) {
    // The tab's page is frame enough.
    SetWindowLongW(Handle(), GWL_EXSTYLE, GetWindowLongW(Handle(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    ListView_SetCallbackMask(Handle(), LVIS_STATEIMAGEMASK);
    ShowGridLines();
}

void ItemList::FillListView() {
    SelectRow(std::nullopt);
    Send(LVM_SETITEMCOUNT, rows_.Count());
    Invalidate();
}

void ItemList::ScrollToTop() {
    Send(WM_VSCROLL, SB_TOP);
    ListView_EnsureVisible(Handle(), 0, FALSE);
}

void ItemList::ShowGridLines() {
    SetExtendedStyle(LVS_EX_GRIDLINES, ReadSettingFlag(Setting::GridLines));
    Invalidate();
}

ColumnWidths ItemList::Widths() const {
    ColumnWidths widths{};
    for (int column = 0; int& width : widths) {
        width = ColumnWidth(column++);
    }
    return widths;
}

void ItemList::SetWidths(const ColumnWidths& widths) {
    for (int column = 0; const int width : widths) {
        SetColumnWidth(column++, width);
    }
}

ColumnLimits ItemList::WidthLimits() {
    ColumnLimits limits{.least = ui::ToPixels(kLeastReadableWidth),
                        .widest = GetSystemMetrics(SM_CXVIRTUALSCREEN)};
    std::ranges::transform(kColumns, limits.design.begin(),
                           [](const ItemColumn& column) { return ui::ToPixels(column.designWidth); });
    return limits;
}

// A list that holds no rows of its own cannot tick them, so everything that would is taken from it.
LRESULT ItemList::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // Or the header's right edge can stay behind as a line.
            InvalidateRect(ListView_GetHeader(Handle()), nullptr, FALSE);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (const std::optional<int> row = TickBoxAt(PointOf(lParam))) {
                Focus();
                SelectRow(row);
                ToggleTick(*row);
                return 0;
            }
            break;
        case WM_KEYDOWN:
        case WM_CHAR:
            if (wParam == VK_SPACE) {
                if (message == WM_KEYDOWN) {
                    ToggleTick(SelectedRow().value_or(-1));
                }
                return 0;
            }
            break;
        case LVM_SETITEMSTATE:
            if (const auto& change = *reinterpret_cast<const LVITEMW*>(lParam);
                change.stateMask == LVIS_STATEIMAGEMASK) {
                if (const int row = static_cast<int>(wParam); IsChecked(row) != (change.state == kTicked)) {
                    ToggleTick(row);
                }
                return TRUE;
            }
            break;
        case WM_CONTEXTMENU:
            ShowMenuAt(PointOf(lParam));
            return 0;
        default:
            break;
    }
    return ListView::OnMessage(message, wParam, lParam);
}

LRESULT ItemList::OnNotify(NMHDR& header) {
    if (header.code == LVN_GETDISPINFOW) {
        Describe(reinterpret_cast<NMLVDISPINFOW&>(header).item);
        return 0;
    }
    // Typing finds no row; the default answer would mean the first.
    return header.code == LVN_ODFINDITEMW ? -1 : ListView::OnNotify(header);
}

bool ItemList::IsRow(int row) const {
    return row >= 0 && static_cast<size_t>(row) < rows_.Count();
}

void ItemList::Describe(LVITEMW& cell) {
    if (!IsRow(cell.iItem) || static_cast<size_t>(cell.iSubItem) >= std::size(kColumns)) {
        return;
    }
    const auto row = static_cast<size_t>(cell.iItem);
    const MacroItem& item = rows_.ItemAt(row);
    if (cell.mask & LVIF_TEXT) {
        lstrcpynW(cell.pszText, (DescribeItem(item).*kColumns[cell.iSubItem].text).c_str(), cell.cchTextMax);
    }
    if (cell.iSubItem != 0) {
        return;
    }
    if (cell.mask & LVIF_IMAGE) {
        cell.iImage = rows_.IsMoved(row) ? icons_.IndexOfMovedRow() : icons_.IndexOf(item.Kind());
    }
    if (cell.mask & LVIF_STATE) {
        cell.state = (cell.state & ~LVIS_STATEIMAGEMASK) | (rows_.IsTicked(row) ? kTicked : kUnticked);
    }
}

std::optional<int> ItemList::TickBoxAt(POINT point) const {
    LVHITTESTINFO hit{.pt = point};
    const int row = ListView_HitTest(Handle(), &hit);
    // Beyond the first column all the bits of LVHT_ONITEM are set.
    const bool onBox = row >= 0 && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON;
    return onBox ? std::optional(row) : std::nullopt;
}

void ItemList::ToggleTick(int row) {
    if (IsRow(row)) {
        rows_.ToggleCheck(static_cast<size_t>(row));
        ListView_RedrawItems(Handle(), row, row);
        onTick();
    }
}

// From the keyboard, the menu opens at the row it acts on, wherever the mouse is.
void ItemList::ShowMenuAt(POINT onScreen) {
    RECT header{};
    GetWindowRect(ListView_GetHeader(Handle()), &header);
    if (ui::IsFromKeyboard(onScreen)) {
        onRowMenu(SelectedRowCorner());
    } else if (PtInRect(&header, onScreen)) {
        ShowColumnMenu();
    } else {
        onRowMenu(onScreen);
    }
}

// Below the header when no row is selected or the row is out of sight.
POINT ItemList::SelectedRowCorner() const {
    RECT header{};
    GetWindowRect(ListView_GetHeader(Handle()), &header);
    POINT corner{header.left, header.bottom};
    RECT row{};
    RECT client{};
    GetClientRect(Handle(), &client);
    if (const std::optional<int> selected = SelectedRow();
        selected && ListView_GetItemRect(Handle(), *selected, &row, LVIR_LABEL) &&
        row.bottom <= client.bottom && row.top >= 0) {
        corner = {row.left, row.bottom};
        ClientToScreen(Handle(), &corner);
    }
    return corner;
}

// The ticks follow the widths, so they are right for a column that was dragged shut, too.
void ItemList::ShowColumnMenu() {
    ui::Menu mListViewCH;
    for (const ItemColumn& column : kColumns) {
        const auto index = static_cast<int>(mListViewCH.size());
        const bool shown = ColumnWidth(index) > 0;
        const int width = shown ? 0 : ui::ToPixels(column.restoredWidth);
        mListViewCH.push_back({column.caption, [=, this] { SetColumnWidth(index, width); }, shown});
    }
    ui::ShowPopupMenu(*this, mListViewCH);
}

}  // namespace orvelta::editor
