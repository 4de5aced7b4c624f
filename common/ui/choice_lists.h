#pragma once

#include <optional>
#include <string>

#include "common/base/text.h"
#include "common/ui/window.h"

namespace orvelta::ui {

// Starts with its first entry chosen.
class ComboBox : public Window {
public:
    enum class Kind { ListOnly, AcceptsTyping };

    // The height of `bounds` does not count; the list drops down as far as it needs.
    ComboBox(Window& parent, const Bounds& bounds, const TextList& entries, Action onChange = {},
             Kind kind = Kind::ListOnly);

    // Chooses the first entry, without calling onChange.
    void SetEntries(const TextList& entries);
    const TextList& Entries() const { return entries_; }

    std::optional<size_t> SelectedIndex() const;
    void SelectIndex(std::optional<size_t> index);

    // Compares exactly, and changes nothing when there is no such entry.
    bool Select(const std::wstring& entry);

    // For stored texts: one that the list does not offer is added to it, so that it is shown and kept.
    void SelectOrAdd(const std::wstring& entry);

protected:
    void OnCommand(UINT code) override;

private:
    void Append(const std::wstring& entry);

    TextList entries_;
    Action onChange_;
};

class ListBox : public Window {
public:
    enum class Selection { One, Several };

    // onSelect runs only for the user's own choices.
    ListBox(Window& parent, const Bounds& bounds, Action onSelect = {}, Selection selection = Selection::One);

    const TextList& Entries() const { return entries_; }
    void SetEntries(const TextList& entries);
    void Add(const std::wstring& entry);

    // The empty text without a selection.
    std::wstring SelectedText() const;
    void RemoveSelectedItems();

protected:
    void OnCommand(UINT code) override;

private:
    bool IsSelected(size_t index) const;

    TextList entries_;
    Action onSelect_;
};

}  // namespace orvelta::ui
