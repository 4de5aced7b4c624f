#include "common/ui/list_view_styles.h"

#include <algorithm>

#include "common/ui/message_box.h"

namespace orvelta::ui {
namespace {

bool AddStyle(ListView& list, DWORD bit, Errors errors, const wchar_t* routine) {
    const bool added = list.SetExtendedStyle(bit, true);
    if (!added && errors == Errors::Shown) {
        ShowInformation(Concat(L"Error", std::to_wstring(GetLastError()), L"\tThe list refused the style."),
                        Concat(L"Error in Function : ", routine));
    }
    return added;
}

struct Sorting {
    const ListView& list;
    int column;
    SortOrder order;
};

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context) noexcept {
    const auto& sorting = *reinterpret_cast<const Sorting*>(context);
    const int result = lstrcmpiW(sorting.list.CellText(static_cast<int>(first), sorting.column).c_str(),
                                 sorting.list.CellText(static_cast<int>(second), sorting.column).c_str());
    return sorting.order == SortOrder::Ascending ? result : -result;
}

}  // namespace

bool EnhListView_Add_CheckBoxes(ListView& list, Errors errors) {
    return AddStyle(list, LVS_EX_CHECKBOXES, errors, L"EnhListView_Add_CheckBoxes");
}

bool EnhListView_Add_FullRowSelect(ListView& list, Errors errors) {
    return AddStyle(list, LVS_EX_FULLROWSELECT, errors, L"EnhListView_Add_FullRowSelect");
}

SortOrder SortByColumn(ListView& list, int column, SortOrder order) {
    const Sorting sorting{list, column, order};
    // As in the window base: through the callback's type, which carries its calling convention.
    list.Send(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&sorting),
              reinterpret_cast<LPARAM>(static_cast<PFNLVCOMPARE>(CompareRows)));
    return order == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
}

void FitColumnsToTexts(ListView& list) {
    for (int column = 0; column < list.ColumnCount(); ++column) {
        list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    }
}

void SpreadColumnsEvenly(ListView& list) {
    constexpr int kAllowance = 300;
    for (int column = 0, count = list.ColumnCount(); column < count; ++column) {
        list.SetColumnWidth(column, ToPixels(std::max(0, list.GetBounds().width / count - kAllowance)));
    }
}

void ToggleFlatHeader(ListView& list) {
    HWND header = ListView_GetHeader(list.Handle());
    SetWindowLongW(header, GWL_STYLE, GetWindowLongW(header, GWL_STYLE) ^ HDS_BUTTONS);
    InvalidateRect(header, nullptr, TRUE);
}

}  // namespace orvelta::ui
