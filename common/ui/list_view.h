#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/ui/window.h"

namespace orvelta::ui {

struct Column {
    std::wstring caption;
    int width = 0;  // in twips
};

// A report list in which one whole row is selected at a time. Rows and columns count from 0.
class ListView : public Window {
public:
    // `extraStyle` takes further LVS_ bits.
    ListView(Window& parent, const Bounds& bounds, const std::vector<Column>& columns, DWORD extraStyle = 0);

    // As wide as the list allows beside a scroll bar.
    static int WidthOfSoleColumn(const Bounds& bounds);

    // Whenever a row becomes selected or stops being so, however that came about.
    Action onSelectionChange;
    Action onClick;
    Action onDoubleClick;
    // After the Up or the Down key has moved the selection.
    Action onArrowKey;

    // LVS_EX_ bits. False when the control did not take the change.
    bool SetExtendedStyle(DWORD bits, bool on);
    bool HasExtendedStyle(DWORD bits) const;

    int RowCount() const;
    void AddRow(const TextList& cells);
    void Clear();

    // Whole, however long.
    std::wstring CellText(int row, int column = 0) const;

    std::optional<int> SelectedRow() const;
    // Also scrolls the row into view.
    void SelectRow(std::optional<int> row);

    bool IsChecked(int row) const;
    void SetListItemChecked(int row, bool checked);
    void SetAllChecks(bool checked);
    void InvertChecks();

    // The first cell of every ticked row, from the top.
    TextList CheckedTexts() const;

    int ColumnCount() const;
    // In pixels.
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int pixels);

protected:
    LRESULT OnNotify(NMHDR& header) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace orvelta::ui
