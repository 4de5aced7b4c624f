#include "tests/support/lists.h"

#include <commctrl.h>

#include <algorithm>

#include "tests/support/remote.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);
constexpr WPARAM kAllRows = static_cast<WPARAM>(-1);

TextList ReadEntries(const Window& list, UINT getCount, UINT getLength, UINT getText) {
    return ReadEach(list.Send(getCount), [&](int position) {
        // The entry is gone when the program refills the list meanwhile.
        const LRESULT length = list.Send(getLength, position);
        std::wstring text(std::max<LRESULT>(length, RemoteText::kCapacity) + 1, L'\0');
        list.Send(getText, position, reinterpret_cast<LPARAM>(text.data()));
        return StripNull(text);
    });
}

bool AllowsSeveral(const Window& listBox) {
    return GetWindowLongW(listBox.Handle(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
}

LRESULT CountColumns(const Window& listView) {
    const Window header(reinterpret_cast<HWND>(listView.Send(LVM_GETHEADER)));
    return header ? header.Send(HDM_GETITEMCOUNT) : 0;
}

}  // namespace

TextList ComboBox::Entries() const {
    return ReadEntries(*this, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

void ComboBox::Choose(std::wstring_view entry) const {
    WaitUntilEnabled();
    Send(CB_SETCURSEL, PositionOf(Entries(), entry));
    Notify(CBN_SELENDOK);
    Notify(CBN_SELCHANGE);
}

void ComboBox::SetText(std::wstring_view text) const {
    TextBox(*this).SetText(text);
}

TextList ListBox::Entries() const {
    return ReadEntries(*this, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

TextList ListBox::SelectedEntries() const {
    const TextList entries = Entries();
    TextList selected;
    for (size_t position = 0; position < entries.size(); ++position) {
        if (Send(LB_GETSEL, position) > 0) {
            selected.push_back(entries[position]);
        }
    }
    return selected;
}

void ListBox::Select(std::wstring_view entry) const {
    WaitUntilEnabled();
    const size_t position = PositionOf(Entries(), entry);
    AllowsSeveral(*this) ? Send(LB_SETSEL, TRUE, static_cast<LPARAM>(position))
                         : Send(LB_SETCURSEL, position);
    Notify(LBN_SELCHANGE);
}

void ListBox::ClickEntry(std::wstring_view entry, Mouse click) const {
    const size_t position = PositionOf(Entries(), entry);
    Send(LB_SETTOPINDEX, position);
    RECT bounds{};
    Send(LB_GETITEMRECT, position, reinterpret_cast<LPARAM>(&bounds));
    RealClick(CentreOf(bounds), click);
}

TextList ListView::Headings() const {
    return ReadEach(CountColumns(*this), [this](int column) {
        return QueryItemText(*this, LVM_GETCOLUMNW, column, LVCOLUMNW{.mask = LVCF_TEXT});
    });
}

size_t ListView::RowCount() const {
    return Send(LVM_GETITEMCOUNT);
}

std::wstring ListView::Cell(size_t row, size_t column) const {
    return QueryItemText(*this, LVM_GETITEMTEXTW, row, LVITEMW{.iSubItem = static_cast<int>(column)});
}

TextList ListView::Row(size_t row) const {
    return ReadEach(std::max<LRESULT>(CountColumns(*this), 1), [&](int column) { return Cell(row, column); });
}

std::vector<TextList> ListView::Rows() const {
    return ReadEach(Send(LVM_GETITEMCOUNT), [this](int row) { return Row(row); });
}

TextList ListView::Column(size_t column) const {
    return ReadEach(Send(LVM_GETITEMCOUNT), [&](int row) { return Cell(row, column); });
}

size_t ListView::RowOf(std::wstring_view text, size_t column) const {
    return PositionOf(Column(column), text);
}

std::optional<size_t> ListView::SelectedRow() const {
    const auto row = static_cast<int>(Send(LVM_GETNEXTITEM, kAllRows, LVNI_SELECTED));
    return row < 0 ? std::nullopt : std::optional<size_t>(row);
}

std::vector<bool> ListView::Ticks() const {
    return ReadEach(Send(LVM_GETITEMCOUNT),
                    [this](int row) { return Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == kTicked; });
}

void ListView::Select(size_t row) const {
    RequireRow(row);
    SetState(kAllRows, 0, LVIS_SELECTED);
    SetState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::SetTicked(size_t row, bool ticked) const {
    RequireRow(row);
    SetState(row, ticked ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
}

void ListView::ClickRow(size_t row, Mouse click) const {
    RealClick(CentreOf(ScrollTo(row, LVIR_LABEL)), click);
}

void ListView::ClickTick(size_t row) const {
    // The tick box lies just before the icon, or before where that would be.
    const RECT icon = ScrollTo(row, LVIR_ICON);
    RealClick({icon.left - GetSystemMetrics(SM_CXSMICON) / 2, CentreOf(icon).y});
}

void ListView::RequireRow(size_t row) const {
    Await(L"row " + std::to_wstring(row), [&] { return row < RowCount(); });
}

void ListView::SetState(WPARAM row, UINT state, UINT mask) const {
    WaitUntilEnabled();
    Post(LVM_SETITEMSTATE, row, Remote(*this, LVITEMW{.state = state, .stateMask = mask}).Abandon());
}

RECT ListView::ScrollTo(size_t row, LONG part) const {
    RequireRow(row);
    Send(LVM_ENSUREVISIBLE, row, FALSE);
    return Query(*this, LVM_GETITEMRECT, row, RECT{.left = part});
}

}  // namespace orvelta::test
