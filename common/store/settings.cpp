#include "common/store/settings.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "common/store/keywords.h"
#include "common/store/store_keys.h"
#include "common/system/registry.h"

namespace orvelta {
namespace {

// In the order of their enums.
constexpr std::array kSettingNames{L"LastFolder", L"Associate",   L"Version", L"Tip",
                                   L"TipNum",     L"Style",       L"Tray",    L"TrayIcon",
                                   L"GridLines",  L"ExplorerBar", L"Mask",    L"UpdateServer"};
static_assert(kSettingNames.size() == static_cast<size_t>(Setting::UpdateServer) + 1);
constexpr std::array kFormValueNames{L"FW", L"FH", L"FT", L"FL", L"WS"};

constexpr std::wstring_view kEntryPrefix = L"Item";

std::wstring SubKey(std::wstring_view name) {
    return Concat(kProductKey, L'\\', name);
}

std::wstring FormKey() {
    return SubKey(L"Form");
}

std::wstring ToolBarKey() {
    return SubKey(L"ToolBar");
}

std::wstring KeyOf(NameList list) {
    return SubKey(list == NameList::Tabs ? L"Tabs" : L"MRU");
}

std::wstring EntryName(size_t index) {
    return Concat(kEntryPrefix, std::to_wstring(index));
}

std::wstring ColumnName(ColumnSet set, size_t index) {
    return Concat(set == ColumnSet::Normal ? L"LV" : L"LVM", std::to_wstring(index + 1));
}

bool WriteEntries(const std::wstring& key, const TextList& texts) {
    std::vector<RegValue> values;
    for (const std::wstring& text : texts) {
        values.push_back({EntryName(values.size()), text});
    }
    return values.empty() || WriteRegStrings(HKEY_CURRENT_USER, key, values);
}

// Twips may have been stored with a fraction, after the decimal sign of the user's language.
std::optional<int> ReadFormNumber(const std::wstring& name) {
    const std::wstring text = ReadRegString(HKEY_CURRENT_USER, FormKey(), name);
    const std::wstring whole = text.substr(0, text.find_first_of(L".,"));
    if (!ParseNumber(whole)) {
        return std::nullopt;
    }
    return ToInt(whole);
}

}  // namespace

std::wstring ReadSetting(Setting setting) {
    return ReadRegString(HKEY_CURRENT_USER, kProductKey, kSettingNames.at(static_cast<size_t>(setting)));
}

bool ReadSettingFlag(Setting setting) {
    return ReadSetting(setting) == keyword::kFlagSet;
}

bool WriteSetting(Setting setting, const std::wstring& text) {
    return WriteRegString(HKEY_CURRENT_USER, kProductKey, kSettingNames.at(static_cast<size_t>(setting)),
                          text);
}

bool WriteSettingFlag(Setting setting, bool set) {
    return WriteSetting(setting, set ? keyword::kFlagSet : keyword::kFlagClear);
}

std::wstring LoadLastFolder() {
    return ReadSetting(Setting::LastFolder);
}

void SaveLastFolder(const std::wstring& folder) {
    std::ignore = WriteSetting(Setting::LastFolder, folder);
}

TextList ReadNameList(NameList list) {
    std::vector<RegValue> values = EnumRegValues(HKEY_CURRENT_USER, KeyOf(list));
    std::ranges::stable_sort(values, {}, [](const RegValue& value) {
        return NumberInName(value.name, kEntryPrefix).value_or(std::numeric_limits<std::int64_t>::max());
    });
    TextList names;
    std::ranges::transform(values, std::back_inserter(names), &RegValue::text);
    return names;
}

bool WriteNameList(NameList list, const TextList& names) {
    TextList stored = names;
    if (list == NameList::Recent && stored.size() > kRecentListLength) {
        stored.resize(kRecentListLength);
    }
    return DeleteRegKeyTree(HKEY_CURRENT_USER, KeyOf(list)) && WriteEntries(KeyOf(list), stored);
}

std::bitset<kToolBarButtons> ReadHiddenToolBarButtons() {
    std::bitset<kToolBarButtons> hidden;
    for (const RegValue& value : EnumRegValues(HKEY_CURRENT_USER, ToolBarKey())) {
        const std::optional<std::int64_t> button = NumberInName(value.name, kEntryPrefix);
        if (button && *button < static_cast<std::int64_t>(kToolBarButtons)) {
            hidden[static_cast<size_t>(*button)] = !value.text.empty();
        }
    }
    return hidden;
}

bool WriteToolBarButton(size_t button, bool shown) {
    return WriteRegString(HKEY_CURRENT_USER, ToolBarKey(), EntryName(button), shown ? L"" : keyword::kNo);
}

bool WriteToolBarDefaults() {
    return RegKeyExists(HKEY_CURRENT_USER, ToolBarKey()) ||
           WriteEntries(ToolBarKey(), TextList(kToolBarButtons));
}

std::optional<int> ReadFormValue(FormValue value) {
    return ReadFormNumber(kFormValueNames.at(static_cast<size_t>(value)));
}

bool WriteFormValue(FormValue value, int number) {
    return WriteRegString(HKEY_CURRENT_USER, FormKey(), kFormValueNames.at(static_cast<size_t>(value)),
                          std::to_wstring(number));
}

std::optional<ColumnWidths> ReadColumnWidths(ColumnSet set, const ColumnLimits& limits) {
    if (ReadRegString(HKEY_CURRENT_USER, FormKey(), ColumnName(set, 0)).empty()) {
        return std::nullopt;
    }
    ColumnWidths widths = limits.design;
    for (size_t index = 0; index < widths.size(); ++index) {
        const std::optional<int> stored = ReadFormNumber(ColumnName(set, index));
        if (stored && (*stored == 0 || (*stored >= limits.least && *stored <= limits.widest))) {
            widths[index] = *stored;
        }
    }
    return widths;
}

bool WriteColumnWidths(ColumnSet set, const ColumnWidths& widths) {
    std::vector<RegValue> values;
    for (const int width : widths) {
        values.push_back({ColumnName(set, values.size()), std::to_wstring(width)});
    }
    return WriteRegStrings(HKEY_CURRENT_USER, FormKey(), values);
}

}  // namespace orvelta
