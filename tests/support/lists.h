#pragma once

#include <optional>
#include <vector>

#include "tests/support/controls.h"

namespace orvelta::test {

inline constexpr wchar_t kComboBoxClass[] = L"ComboBox";
inline constexpr wchar_t kListBoxClass[] = L"ListBox";
inline constexpr wchar_t kListViewClass[] = L"SysListView32";

// Text() gives what it shows.
class ComboBox : public ControlOfClass<kComboBoxClass> {
public:
    using ControlOfClass::ControlOfClass;

    TextList Entries() const;
    void Choose(std::wstring_view entry) const;
    // Only for one that can be typed into.
    void SetText(std::wstring_view text) const;
};

class ListBox : public ControlOfClass<kListBoxClass> {
public:
    using ControlOfClass::ControlOfClass;

    TextList Entries() const;
    TextList SelectedEntries() const;
    // Where several can be selected, this adds to the selection.
    void Select(std::wstring_view entry) const;
    void ClickEntry(std::wstring_view entry, Mouse click = Mouse::Left) const;
};

class ListView : public ControlOfClass<kListViewClass> {
public:
    using ControlOfClass::ControlOfClass;

    TextList Headings() const;
    size_t RowCount() const;
    std::wstring Cell(size_t row, size_t column = 0) const;
    TextList Row(size_t row) const;
    std::vector<TextList> Rows() const;
    TextList Column(size_t column = 0) const;
    // The row with this text in the column; the test ends when there is none.
    size_t RowOf(std::wstring_view text, size_t column = 0) const;

    std::optional<size_t> SelectedRow() const;
    std::vector<bool> Ticks() const;

    // These change the row without the mouse. The program is notified all the same.
    void Select(size_t row) const;
    void SetTicked(size_t row, bool ticked) const;

    // Real clicks, on the row's text and on its tick box.
    void ClickRow(size_t row, Mouse click = Mouse::Left) const;
    void ClickTick(size_t row) const;

private:
    void RequireRow(size_t row) const;
    void SetState(WPARAM row, UINT state, UINT mask) const;
    RECT ScrollTo(size_t row, LONG part) const;
};

}  // namespace orvelta::test
