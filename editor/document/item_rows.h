#pragma once

#include <string>
#include <vector>

#include "common/store/macro_item.h"

namespace orvelta::editor {

enum class Direction { Up, Down };

// The items of one macro as the list shows them, with the ticks and moves that are not stored yet.
// Items that have no row stay in their places, unseen. Rows count from 0.
class ItemRows {
public:
    // Drops whatever was not saved.
    void Load(const std::wstring& macroName);

    size_t Count() const { return rows_.size(); }
    const MacroItem& ItemAt(size_t row) const { return items_[rows_.at(row).item]; }

    // False when another editor window has since changed the item or, by saving moves, given its id to
    // another.
    bool IsStoredAsShown(size_t row) const;

    // With and without rows, in the order and with the ticks that are shown.
    const std::vector<MacroItem>& AllItems() const { return items_; }

    bool IsTicked(size_t row) const { return !ItemAt(row).skip; }
    void ToggleCheck(size_t row);
    void SetAllChecks(bool ticked);
    void InvertChecks();

    // Gives the row's new place, which at the end of the list is its old one.
    size_t Move(size_t row, Direction direction);
    bool IsMoved(size_t row) const { return rows_.at(row).moved; }

    bool HasUnsavedMoves() const { return moved_; }
    bool HasUnsavedChecks() const { return checksChanged_; }
    bool HasUnsavedChanges() const { return moved_ || checksChanged_; }

    // Leaves unsaved moves as they are.
    // False when the marks could not be stored; they stay to be saved again.
    [[nodiscard]] bool SaveItemChecks();

    // Stores order and ticks. The items get new ids, so the rows must be loaded again.
    [[nodiscard]] bool SaveMovedItems() const;

private:
    struct Row {
        size_t item;
        bool moved = false;
    };

    std::vector<size_t> PlacesOf(const std::vector<MacroItem>& stored) const;
    std::vector<MacroItem> ArrangeStoredItems() const;

    std::wstring macroName_;
    std::vector<MacroItem> items_;
    std::vector<Row> rows_;
    bool moved_ = false;
    bool checksChanged_ = false;
};

}  // namespace orvelta::editor
