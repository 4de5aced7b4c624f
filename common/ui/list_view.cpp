#include "common/ui/list_view.h"

namespace orvelta::ui {
namespace {

constexpr DWORD kStyle = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
constexpr int kAllRows = -1;

// The control's records have one text member for both directions; it does not write when it is given a text.
wchar_t* Lend(const std::wstring& text) {
    return const_cast<wchar_t*>(text.c_str());
}

}  // namespace

ListView::ListView(Window& parent, const Bounds& bounds, const std::vector<Column>& columns, DWORD extraStyle)
    : Window(parent, bounds, {WC_LISTVIEWW, {}, kStyle | extraStyle, WS_EX_CLIENTEDGE}) {
    SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP, true);
    for (const Column& column : columns) {
        LVCOLUMNW record{
            .mask = LVCF_TEXT | LVCF_WIDTH, .cx = ToPixels(column.width), .pszText = Lend(column.caption)};
        ListView_InsertColumn(Handle(), &column - columns.data(), &record);
    }
}

int ListView::WidthOfSoleColumn(const Bounds& bounds) {
    return bounds.width - ToTwips(GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE));
}

bool ListView::SetExtendedStyle(DWORD bits, bool on) {
    ListView_SetExtendedListViewStyleEx(Handle(), bits, on ? bits : 0);
    return HasExtendedStyle(bits) == on;
}

bool ListView::HasExtendedStyle(DWORD bits) const {
    return (ListView_GetExtendedListViewStyle(Handle()) & bits) == bits;
}

int ListView::RowCount() const {
    return ListView_GetItemCount(Handle());
}

void ListView::AddRow(const TextList& cells) {
    LVITEMW record{.mask = LVIF_TEXT, .iItem = RowCount(), .pszText = Lend(cells.at(0))};
    const int row = ListView_InsertItem(Handle(), &record);
    for (size_t column = 1; column < cells.size(); ++column) {
        ListView_SetItemText(Handle(), row, static_cast<int>(column), Lend(cells[column]));
    }
}

void ListView::Clear() {
    ListView_DeleteAllItems(Handle());
}

std::wstring ListView::CellText(int row, int column) const {
    for (std::wstring text(MAX_PATH, L'\0');; text.resize(text.size() * 2)) {
        LVITEMW record{
            .iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
        const auto length =
            static_cast<size_t>(Send(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&record)));
        if (length + 1 < text.size()) {
            text.resize(length);
            return text;
        }
    }
}

std::optional<int> ListView::SelectedRow() const {
    const int row = ListView_GetNextItem(Handle(), -1, LVNI_SELECTED);
    return row < 0 ? std::nullopt : std::optional(row);
}

void ListView::SelectRow(std::optional<int> row) {
    constexpr UINT kState = LVIS_SELECTED | LVIS_FOCUSED;
    ListView_SetItemState(Handle(), row.value_or(kAllRows), row ? kState : 0, kState);
    if (row) {
        ListView_EnsureVisible(Handle(), *row, FALSE);
    }
}

bool ListView::IsChecked(int row) const {
    return ListView_GetItemState(Handle(), row, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

void ListView::SetListItemChecked(int row, bool checked) {
    ListView_SetCheckState(Handle(), row, checked);
}

void ListView::SetAllChecks(bool checked) {
    SetListItemChecked(kAllRows, checked);
}

void ListView::InvertChecks() {
    for (int row = 0, count = RowCount(); row < count; ++row) {
        SetListItemChecked(row, !IsChecked(row));
    }
}

TextList ListView::CheckedTexts() const {
    TextList texts;
    for (int row = 0, count = RowCount(); row < count; ++row) {
        if (IsChecked(row)) {
            texts.push_back(CellText(row));
        }
    }
    return texts;
}

int ListView::ColumnCount() const {
    return Header_GetItemCount(ListView_GetHeader(Handle()));
}

int ListView::ColumnWidth(int column) const {
    return ListView_GetColumnWidth(Handle(), column);
}

void ListView::SetColumnWidth(int column, int pixels) {
    ListView_SetColumnWidth(Handle(), column, pixels);
}

LRESULT ListView::OnNotify(NMHDR& header) {
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
        if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) {
            onSelectionChange();
        }
    } else if (header.code == NM_CLICK) {
        onClick();
    } else if (header.code == NM_DBLCLK) {
        onDoubleClick();
    }
    return 0;
}

LRESULT ListView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYUP && (wParam == VK_UP || wParam == VK_DOWN)) {
        onArrowKey();
    }
    return Window::OnMessage(message, wParam, lParam);
}

}  // namespace orvelta::ui
