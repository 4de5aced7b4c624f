#include "common/store/stored_macro.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "common/base/text_list.h"
#include "common/store/item_number.h"
#include "common/store/macro_rewrite.h"
#include "common/system/registry.h"

namespace orvelta {
namespace {

// An item is one value, named by its id, in each of the nine item keys: these eight and "Skip".
struct Field {
    const wchar_t* subKey;
    std::wstring MacroItem::*member;
};
constexpr const auto& kItemKeys = kItemKeyNames;
constexpr std::array kFields{
    Field{kItemKeys[0], &MacroItem::module},  Field{kItemKeys[1], &MacroItem::file},
    Field{kItemKeys[2], &MacroItem::command}, Field{kItemKeys[3], &MacroItem::target},
    Field{kItemKeys[4], &MacroItem::window},  Field{kItemKeys[5], &MacroItem::delay},
    Field{kItemKeys[6], &MacroItem::wait},    Field{kItemKeys[7], &MacroItem::overwrite},
};
constexpr const wchar_t* kModuleKey = kFields.front().subKey;
constexpr const wchar_t* kSkipKey = kItemKeys[8];

constexpr std::wstring_view kIdPrefix = L"Apps";

// In the order of MacroValue.
constexpr std::array kValueNames{L"Name",     L"Path",         L"AppsCounter", L"Alert",   L"Information",
                                 L"Message",  L"Confirmation", L"InfoWin",     L"RunLess", L"Start",
                                 L"Favorite", L"HotKey",       L"Scheduled",   L"Mask"};
static_assert(kValueNames.size() == static_cast<size_t>(MacroValue::Mask) + 1);

const wchar_t* NameOf(MacroValue value) {
    return kValueNames.at(static_cast<size_t>(value));
}

std::wstring ItemId(std::int64_t number) {
    return Concat(kIdPrefix, std::to_wstring(number));
}

std::wstring ItemId(const ItemNumber& number) {
    return Concat(kIdPrefix, number.ToText());
}

std::vector<MacroItem> NumberedFrom(std::span<const MacroItem> items, int firstNumber) {
    std::vector<MacroItem> numbered(items.begin(), items.end());
    for (MacroItem& item : numbered) {
        item.id = ItemId(firstNumber++);
    }
    return numbered;
}

// Finds the item that a value belongs to. The sub keys almost always list the same names in the same order,
// so the index by name is built only when one does not.
class ItemsById {
public:
    explicit ItemsById(std::vector<MacroItem>& items) : items_(items) {}

    MacroItem* Find(const std::wstring& id, size_t likelyPosition) {
        if (likelyPosition < items_.size() && items_[likelyPosition].id == id) {
            return &items_[likelyPosition];
        }
        if (index_.empty()) {
            for (MacroItem& item : items_) {
                index_[ToLower(item.id)] = &item;
            }
        }
        const auto found = index_.find(ToLower(id));
        return found == index_.end() ? nullptr : found->second;
    }

private:
    std::vector<MacroItem>& items_;
    std::map<std::wstring, MacroItem*> index_;
};

// Ids without a number keep their order, after all others.
std::vector<MacroItem> SortedByNumber(std::vector<MacroItem> items) {
    std::vector<std::pair<std::optional<ItemNumber>, size_t>> order;
    order.reserve(items.size());
    for (const MacroItem& item : items) {
        order.emplace_back(ItemNumber::InName(item.id, kIdPrefix), order.size());
    }
    std::ranges::sort(order, [](const auto& left, const auto& right) {
        if (left.first.has_value() != right.first.has_value()) {
            return left.first.has_value();
        }
        return left < right;
    });

    std::vector<MacroItem> sorted;
    sorted.reserve(items.size());
    for (const auto& [number, position] : order) {
        sorted.push_back(std::move(items[position]));
    }
    return sorted;
}

const wchar_t* SkipMark(const MacroItem& item) {
    return item.skip ? keyword::kSkip : L"";
}

template <typename Text>
std::vector<RegValue> ValuesOf(std::span<const MacroItem> items, Text text) {
    std::vector<RegValue> values;
    values.reserve(items.size());
    for (const MacroItem& item : items) {
        values.push_back({item.id, std::invoke(text, item)});
    }
    return values;
}

}  // namespace

const wchar_t* MacroValueName(MacroValue value) {
    return NameOf(value);
}

TextList ListMacroNames() {
    TextList names;
    ListRegSubKeys(HKEY_CURRENT_USER, kMacrosKey, names);
    return names;
}

StoredMacro::StoredMacro(std::wstring name, Hive hive)
    : name_(std::move(name)), root_(RootOf(hive)), key_(NamedKey(kMacrosKey, name_)) {}

bool StoredMacro::Exists() const {
    return key_ && RegKeyExists(root_, *key_);
}

bool StoredMacro::Erase(const std::function<bool()>& first) const {
    return key_ && Rewrite().Erase(first);
}

std::wstring StoredMacro::Read(MacroValue value) const {
    return key_ ? Rewrite().ReadValue(NameOf(value)).value_or(L"") : L"";
}

bool StoredMacro::ReadFlag(MacroValue value) const {
    return Read(value) == keyword::kFlagSet;
}

bool StoredMacro::Write(MacroValue value, const std::wstring& text) const {
    return key_ && WriteRegString(root_, *key_, NameOf(value), text);
}

bool StoredMacro::WriteFlag(MacroValue value, bool set) const {
    return Write(value, set ? keyword::kFlagSet : keyword::kFlagClear);
}

bool StoredMacro::Delete(MacroValue value) const {
    return key_ && DeleteRegValue(root_, *key_, NameOf(value));
}

bool StoredMacro::CopyValuesFrom(const StoredMacro& source, std::initializer_list<MacroValue> values) const {
    return std::ranges::all_of(values, [&](MacroValue value) {
        const std::wstring text = source.Read(value);
        return text.empty() || Write(value, text);
    });
}

std::vector<MacroItem> StoredMacro::ReadItems() const {
    std::vector<MacroItem> items;
    if (key_) {
        Rewrite().ReadSteadily([&](bool staged) { items = ReadItemsOnce(staged); });
    }
    return items;
}

std::optional<MacroItem> StoredMacro::ReadItem(const std::wstring& id) const {
    std::optional<MacroItem> item;
    if (key_) {
        Rewrite().ReadSteadily([&](bool staged) { item = ReadItemOnce(id, staged); });
    }
    return item;
}

bool StoredMacro::HoldsItem(const MacroItem& item) const {
    std::optional<MacroItem> stored = ReadItem(item.id);
    if (stored) {
        stored->skip = item.skip;
    }
    return stored == item;
}

bool StoredMacro::AddItem(const MacroItem& item) const {
    return AppendItems({&item, 1}, 0);
}

bool StoredMacro::AddItems(std::span<const MacroItem> items) const {
    return AppendItems(items, 1);
}

bool StoredMacro::OverwriteItem(const MacroItem& item) const {
    const std::optional<MacroItem> old = ReadItem(item.id);
    if (!old || !SettleRewrite()) {
        return false;
    }
    if (WriteFields({&item, 1})) {
        return true;
    }
    WriteFields({&*old, 1});
    return false;
}

bool StoredMacro::RemoveItem(const std::wstring& id) const {
    // An item exists as long as its Module value does, so that goes first and alone decides.
    if (!key_ || !SettleRewrite() || !DeleteRegValue(root_, FieldKey(kModuleKey), id)) {
        return false;
    }
    for (const Field& field : std::span(kFields).subspan(1)) {
        std::ignore = DeleteRegValue(root_, FieldKey(field.subKey), id);
    }
    std::ignore = DeleteRegValue(root_, FieldKey(kSkipKey), id);
    return true;
}

bool StoredMacro::WriteSkipMarks(std::span<const MacroItem> items) const {
    if (!key_ || items.empty()) {
        return key_ && SettleRewrite();
    }
    // In place, some marks would be stored and others not where this is cut off.
    return RewriteStaged([&] { return StageSkipMarks(items); });
}

bool StoredMacro::ReplaceItems(std::span<const MacroItem> items, int firstNumber) const {
    const std::vector<MacroItem> numbered = NumberedFrom(items, firstNumber);
    // Overwriting in place would not do: the values must also be created in the new order.
    return RewriteStaged([&] { return StageItems(numbered); });
}

bool StoredMacro::RewriteStaged(const std::function<bool()>& stage) const {
    return key_ && Rewrite().Rewrite(stage);
}

bool StoredMacro::IsHeldByAnotherProgram() const {
    return key_ && Rewrite().IsHeldByAnotherProgram();
}

bool StoredMacro::Create(const std::function<bool()>& make) const {
    return key_ && Rewrite().Create(make);
}

// The values are staged with the items, so that they change in the same swap: no forced end leaves the new
// items with an older namesake's options or counter. What the staged values lack goes in that swap.
bool StoredMacro::WriteContent(const std::wstring& path, const MacroContent& content) const {
    const std::vector<MacroItem> numbered = NumberedFrom(content.items, content.firstNumber);
    const std::vector<RegValue> values{{NameOf(MacroValue::Name), name_},
                                       {NameOf(MacroValue::Path), path},
                                       {NameOf(MacroValue::AppsCounter), std::to_wstring(content.counter)}};
    return RewriteStaged(
        [&] { return StageItems(numbered) && WriteRegStrings(root_, Rewrite().StagedValuesKey(), values); });
}

std::wstring StoredMacro::FieldKey(const wchar_t* subKey) const {
    return Concat(key_.value(), L'\\', subKey);
}

bool StoredMacro::AppendItems(std::span<const MacroItem> items, int counterGap) const {
    if (!key_ || !SettleRewrite()) {
        return false;
    }
    TextList usedIds;
    ListRegValueNames(root_, FieldKey(kModuleKey), usedIds);
    // A counter that is no number counts as 0, and one that lags behind the items as their highest number.
    ItemNumber number = ItemNumber::Parse(Read(MacroValue::AppsCounter)).value_or(ItemNumber());
    for (const std::wstring& id : usedIds) {
        number = std::max(number, ItemNumber::InName(id, kIdPrefix).value_or(ItemNumber()));
    }

    // Above every number in use, so no id is taken twice.
    std::vector<MacroItem> added(items.begin(), items.end());
    for (MacroItem& item : added) {
        number = number.Next();
        item.id = ItemId(number);
    }
    for (int gap = 0; gap < counterGap; ++gap) {
        number = number.Next();
    }
    if (WriteItems(added) && Write(MacroValue::AppsCounter, number.ToText())) {
        return true;
    }
    for (const MacroItem& item : added) {
        std::ignore = RemoveItem(item.id);
    }
    return false;
}

// Module goes last, so that a runner reading meanwhile never finds a new item without its other fields.
bool StoredMacro::WriteFields(std::span<const MacroItem> items) const {
    return items.empty() || std::all_of(kFields.rbegin(), kFields.rend(), [&](const Field& field) {
               return WriteRegStrings(root_, FieldKey(field.subKey), ValuesOf(items, field.member));
           });
}

bool StoredMacro::WriteItems(std::span<const MacroItem> items) const {
    return (items.empty() || WriteRegStrings(root_, FieldKey(kSkipKey), ValuesOf(items, SkipMark))) &&
           WriteFields(items);
}

MacroRewrite StoredMacro::Rewrite() const {
    return MacroRewrite(root_, name_, key_.value());
}

bool StoredMacro::SettleRewrite() const {
    return key_ && Rewrite().Settle();
}

std::vector<MacroItem> StoredMacro::ReadItemsOnce(bool staged) const {
    const MacroRewrite rewrite = Rewrite();
    std::vector<MacroItem> items;
    for (RegValue& value : rewrite.ReadItemKey(kModuleKey, staged)) {
        items.push_back({std::move(value.name), std::move(value.text), {}, {}, {}, {}, {}, {}, {}});
    }

    ItemsById byId(items);
    const auto join = [&](const wchar_t* subKey, const auto& assign) {
        size_t position = 0;
        for (RegValue& value : rewrite.ReadItemKey(subKey, staged)) {
            if (MacroItem* item = byId.Find(value.name, position++)) {
                assign(*item, value.text);
            }
        }
    };
    for (const Field& field : std::span(kFields).subspan(1)) {
        join(field.subKey,
             [&](MacroItem& item, std::wstring& text) { item.*field.member = std::move(text); });
    }
    join(kSkipKey, [](MacroItem& item, const std::wstring& text) { item.skip = text == keyword::kSkip; });
    return SortedByNumber(std::move(items));
}

std::optional<MacroItem> StoredMacro::ReadItemOnce(const std::wstring& id, bool staged) const {
    const MacroRewrite rewrite = Rewrite();
    if (!rewrite.ReadItemValue(kModuleKey, id, staged)) {
        return std::nullopt;
    }
    MacroItem item{.id = id,
                   .skip = rewrite.ReadItemValue(kSkipKey, id, staged).value_or(L"") == keyword::kSkip};
    for (const Field& field : kFields) {
        item.*field.member = rewrite.ReadItemValue(field.subKey, id, staged).value_or(L"");
    }
    return item;
}

// Every item key gets its staged copy, also an empty one: a copy that is missing is one already swapped. Only
// an item key that is missing itself needs no empty copy.
bool StoredMacro::StageItems(std::span<const MacroItem> items) const {
    const auto stage = [&](const wchar_t* subKey, const auto& text) {
        if (items.empty()) {
            return !RegKeyExists(root_, FieldKey(subKey)) || CreateRegKey(root_, Rewrite().StagedKey(subKey));
        }
        return WriteRegStrings(root_, Rewrite().StagedKey(subKey), ValuesOf(items, text));
    };
    return std::ranges::all_of(kFields,
                               [&](const Field& field) { return stage(field.subKey, field.member); }) &&
           stage(kSkipKey, SkipMark);
}

// In the order of the stored marks, which were made with the Module values, so that Windows, which lists
// values in the order of their making, pairs them by position. A mark that the list lacks, of an item added
// meanwhile, stays as it is.
bool StoredMacro::StageSkipMarks(std::span<const MacroItem> items) const {
    std::map<std::wstring, const MacroItem*> listed;
    for (const MacroItem& item : items) {
        listed.emplace(ToLower(item.id), &item);
    }
    std::vector<RegValue> values = EnumRegValues(root_, FieldKey(kSkipKey));
    for (RegValue& value : values) {
        if (const auto item = listed.find(ToLower(value.name)); item != listed.end()) {
            value.text = SkipMark(*item->second);
            listed.erase(item);
        }
    }
    for (const MacroItem& item : items) {
        if (listed.contains(ToLower(item.id))) {
            values.push_back({item.id, SkipMark(item)});
        }
    }
    return WriteRegStrings(root_, Rewrite().StagedKey(kSkipKey), values);
}

}  // namespace orvelta
