#include "editor/document/item_rows.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "common/store/stored_macro.h"
#include "editor/document/row_texts.h"

namespace orvelta::editor {
namespace {

bool IsSameApartFromTick(MacroItem stored, const MacroItem& shown) {
    stored.skip = shown.skip;
    return stored == shown;
}

}  // namespace

void ItemRows::Load(const std::wstring& macroName) {
    macroName_ = macroName;
    items_ = StoredMacro(macroName_).ReadItems();
    rows_.clear();
    for (size_t index = 0; index < items_.size(); ++index) {
        if (HasRow(items_[index])) {
            rows_.push_back({index});
        }
    }
    moved_ = false;
    checksChanged_ = false;
}

bool ItemRows::IsStoredAsShown(size_t row) const {
    const MacroItem& shown = ItemAt(row);
    const std::optional<MacroItem> stored = StoredMacro(macroName_).ReadItem(shown.id);
    return stored && IsSameApartFromTick(*stored, shown);
}

void ItemRows::ToggleCheck(size_t row) {
    bool& skip = items_[rows_.at(row).item].skip;
    skip = !skip;
    checksChanged_ = true;
}

void ItemRows::SetAllChecks(bool ticked) {
    for (size_t row = 0; row < Count(); ++row) {
        if (IsTicked(row) != ticked) {
            ToggleCheck(row);
        }
    }
}

void ItemRows::InvertChecks() {
    for (size_t row = 0; row < Count(); ++row) {
        ToggleCheck(row);
    }
}

size_t ItemRows::Move(size_t row, Direction direction) {
    if (direction == Direction::Up ? row == 0 : row + 1 >= Count()) {
        return row;
    }
    const size_t place = direction == Direction::Up ? row - 1 : row + 1;
    Row& from = rows_.at(row);
    Row& to = rows_.at(place);
    std::swap(items_[from.item], items_[to.item]);
    from.moved = to.moved;
    to.moved = true;
    moved_ = true;
    return place;
}

void ItemRows::SaveItemChecks() {
    if (checksChanged_) {
        checksChanged_ = !StoredMacro(macroName_).WriteSkipMarks(ArrangeStoredItems());
    }
}

void ItemRows::SaveMovedItems() const {
    std::ignore = StoredMacro(macroName_).ReplaceItems(ArrangeStoredItems(), 1);
}

// The store's items in our order and with our ticks. Another editor window may have changed the macro since
// it was loaded: what it added comes last, what it removed stays removed, and an id that it gave to another
// item does not pass our tick on to that one.
std::vector<MacroItem> ItemRows::ArrangeStoredItems() const {
    std::unordered_map<std::wstring_view, size_t> places;
    for (const MacroItem& item : items_) {
        places.emplace(item.id, places.size());
    }
    const auto placeOf = [&](const MacroItem& item) {
        const auto found = places.find(item.id);
        return found == places.end() ? items_.size() : found->second;
    };

    std::vector<MacroItem> stored = StoredMacro(macroName_).ReadItems();
    for (MacroItem& item : stored) {
        if (const size_t place = placeOf(item);
            place < items_.size() && IsSameApartFromTick(item, items_[place])) {
            item.skip = items_[place].skip;
        }
    }
    std::ranges::stable_sort(stored, {}, placeOf);
    return stored;
}

}  // namespace orvelta::editor
