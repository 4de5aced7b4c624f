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

// The fields, without the id and the tick.
std::wstring ContentOf(const MacroItem& item) {
    std::wstring content;
    for (const std::wstring* field : {&item.module, &item.file, &item.command, &item.target, &item.window,
                                      &item.delay, &item.wait, &item.overwrite}) {
        content.append(*field).push_back(L'\0');
    }
    return content;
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
    return StoredMacro(macroName_).HoldsItem(ItemAt(row));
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

bool ItemRows::SaveItemChecks() {
    if (checksChanged_) {
        checksChanged_ = !StoredMacro(macroName_).WriteSkipMarks(ArrangeStoredItems());
    }
    return !checksChanged_;
}

bool ItemRows::SaveMovedItems() const {
    return StoredMacro(macroName_).ReplaceItems(ArrangeStoredItems(), 1);
}

// Where each of the store's items stands in ours: by its id while that still names the item that we show,
// else by what it holds, since another window that saved its moves has given the ids to other items. An item
// edited there keeps its id's place. Whatever is left comes last.
std::vector<size_t> ItemRows::PlacesOf(const std::vector<MacroItem>& stored) const {
    std::unordered_map<std::wstring_view, size_t> byId;
    std::unordered_multimap<std::wstring, size_t> byContent;
    for (size_t place = 0; place < items_.size(); ++place) {
        byId.emplace(items_[place].id, place);
        byContent.emplace(ContentOf(items_[place]), place);
    }
    std::vector<size_t> places(stored.size(), items_.size());
    std::vector<bool> taken(items_.size(), false);
    const auto take = [&](size_t item, size_t place) {
        places[item] = place;
        taken[place] = true;
    };
    for (size_t item = 0; item < stored.size(); ++item) {
        if (const auto found = byId.find(stored[item].id);
            found != byId.end() && IsSameApartFromTick(stored[item], items_[found->second])) {
            take(item, found->second);
        }
    }
    for (size_t item = 0; item < stored.size(); ++item) {
        if (places[item] != items_.size()) {
            continue;
        }
        const auto [first, last] = byContent.equal_range(ContentOf(stored[item]));
        if (const auto free =
                std::find_if(first, last, [&](const auto& entry) { return !taken[entry.second]; });
            free != last) {
            take(item, free->second);
        }
    }
    for (size_t item = 0; item < stored.size(); ++item) {
        if (const auto found = byId.find(stored[item].id);
            places[item] == items_.size() && found != byId.end() && !taken[found->second]) {
            take(item, found->second);
        }
    }
    return places;
}

// The store's items in our order and with our ticks. Another editor window may have changed the macro since
// it was loaded: what it added comes last, what it removed stays removed, and an id that it gave to another
// item does not pass our tick on to that one.
std::vector<MacroItem> ItemRows::ArrangeStoredItems() const {
    std::vector<MacroItem> stored = StoredMacro(macroName_).ReadItems();
    const std::vector<size_t> places = PlacesOf(stored);
    std::vector<size_t> order(stored.size());
    for (size_t item = 0; item < stored.size(); ++item) {
        order[item] = item;
        const size_t place = places[item];
        if (place < items_.size() && stored[item].id == items_[place].id &&
            IsSameApartFromTick(stored[item], items_[place])) {
            stored[item].skip = items_[place].skip;
        }
    }
    std::ranges::stable_sort(order, {}, [&](size_t item) { return places[item]; });
    std::vector<MacroItem> arranged;
    arranged.reserve(stored.size());
    for (const size_t item : order) {
        arranged.push_back(std::move(stored[item]));
    }
    return arranged;
}

}  // namespace orvelta::editor
