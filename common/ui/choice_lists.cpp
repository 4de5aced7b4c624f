#include "common/ui/choice_lists.h"

#include "common/base/text_list.h"

namespace orvelta::ui {
namespace {

// The height that a combo box is given is that of its open list.
Bounds WithOpenList(Bounds bounds) {
    bounds.height = 4800;
    return bounds;
}

DWORD StyleOf(ComboBox::Kind kind) {
    return WS_TABSTOP | WS_VSCROLL |
           (kind == ComboBox::Kind::ListOnly ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
}

DWORD StyleOf(ListBox::Selection selection) {
    return WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
           (selection == ListBox::Selection::Several ? LBS_EXTENDEDSEL : 0);
}

// In pixels, with room for the margins that a list leaves around it.
int EntryWidth(const std::wstring& entry) {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), GetFont());
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), entry.c_str(), static_cast<int>(entry.size()), &size);
    return size.cx + 2 * GetSystemMetrics(SM_CXEDGE);
}

}  // namespace

ComboBox::ComboBox(Window& parent, const Bounds& bounds, const TextList& entries, Action onChange, Kind kind)
    : Window(parent, WithOpenList(bounds), {L"ComboBox", {}, StyleOf(kind)}), onChange_(std::move(onChange)) {
    SetEntries(entries);
}

void ComboBox::SetEntries(const TextList& entries) {
    Send(CB_RESETCONTENT);
    entries_.clear();
    for (const std::wstring& entry : entries) {
        Append(entry);
    }
    Send(CB_SETCURSEL, 0);
}

std::optional<size_t> ComboBox::SelectedIndex() const {
    const LRESULT index = Send(CB_GETCURSEL);
    return index < 0 ? std::nullopt : std::optional(static_cast<size_t>(index));
}

void ComboBox::SelectIndex(std::optional<size_t> index) {
    if (index != SelectedIndex()) {
        Send(CB_SETCURSEL, index.value_or(static_cast<WPARAM>(-1)));
        onChange_();
    }
}

bool ComboBox::Select(const std::wstring& entry) {
    const std::optional<size_t> index = FindListItem(entries_, entry, Match::Exact);
    if (index) {
        SelectIndex(index);
    }
    return index.has_value();
}

void ComboBox::SelectOrAdd(const std::wstring& entry) {
    if (!Select(entry)) {
        Append(entry);
        SelectIndex(entries_.size() - 1);
    }
}

void ComboBox::OnCommand(UINT code) {
    if (code == CBN_SELCHANGE) {
        onChange_();
    }
}

void ComboBox::Append(const std::wstring& entry) {
    entries_.push_back(entry);
    Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

ListBox::ListBox(Window& parent, const Bounds& bounds, Action onSelect, Selection selection)
    : Window(parent, bounds, {L"ListBox", {}, StyleOf(selection), WS_EX_CLIENTEDGE}),
      onSelect_(std::move(onSelect)) {}

void ListBox::SetEntries(const TextList& entries) {
    Send(LB_RESETCONTENT);
    entries_.clear();
    for (const std::wstring& entry : entries) {
        Add(entry);
    }
}

void ListBox::Add(const std::wstring& entry) {
    entries_.push_back(entry);
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    // A list box scrolls sideways only as far as it is told.
    if (const int width = EntryWidth(entry); width > Send(LB_GETHORIZONTALEXTENT)) {
        Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width));
    }
}

std::wstring ListBox::SelectedText() const {
    for (size_t index = 0; index < entries_.size(); ++index) {
        if (IsSelected(index)) {
            return entries_[index];
        }
    }
    return {};
}

void ListBox::RemoveSelectedItems() {
    for (size_t index = entries_.size(); index-- > 0;) {
        if (IsSelected(index)) {
            RemoveListItemAt(entries_, index);
            Send(LB_DELETESTRING, index);
        }
    }
}

void ListBox::OnCommand(UINT code) {
    if (code == LBN_SELCHANGE) {
        onSelect_();
    }
}

bool ListBox::IsSelected(size_t index) const {
    return Send(LB_GETSEL, index) > 0;
}

}  // namespace orvelta::ui
