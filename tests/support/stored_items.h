#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "common/store/key_names.h"
#include "common/store/keywords.h"
#include "common/store/macro_item.h"
#include "common/store/rewrite_mark.h"
#include "common/store/store_keys.h"
#include "common/system/registry.h"
#include "tests/support/wait.h"

namespace orvelta {

// An item as one line, in the order of its sub keys: "Start|C:\a.exe||C:\|Normal|00:00:00|No|-".
inline std::wstring FieldsOf(const MacroItem& item) {
    const TextList fields{item.module, item.file,  item.command, item.target,
                          item.window, item.delay, item.wait,    item.overwrite};
    return Join(fields, L"|") + (item.skip ? L"|Skip" : L"");
}

inline void PrintTo(const MacroItem& item, std::ostream* out) {
    *out << test::ToUtf8(Concat(item.id, L'=', FieldsOf(item)));
}

}  // namespace orvelta

namespace orvelta::test {

// The reverse of FieldsOf.
inline MacroItem ItemOf(std::wstring_view line) {
    const TextList f = Split(line, L"|");
    return {{}, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.size() > 8};
}

// Each item as "<id>=<fields>".
inline TextList LinesOf(const std::vector<MacroItem>& items) {
    TextList lines;
    lines.reserve(items.size());
    for (const MacroItem& item : items) {
        lines.push_back(Concat(item.id, L'=', FieldsOf(item)));
    }
    return lines;
}

// The field that an item key holds, by the key's place in kItemKeyNames.
inline std::wstring FieldOfKey(const MacroItem& item, size_t key) {
    const std::array fields{&item.module, &item.file,  &item.command, &item.target,
                            &item.window, &item.delay, &item.wait,    &item.overwrite};
    return key < fields.size() ? *fields[key] : (item.skip ? keyword::kSkip : L"");
}

// Writes the items into the staged copies of the item keys from `firstKey` to before `endKey` (places in
// kItemKeyNames) of the macro's key, as a rewrite stages them.
[[nodiscard]] inline bool StageItemKeys(HKEY root, const std::wstring& macroKey,
                                        const std::vector<MacroItem>& items, size_t firstKey, size_t endKey) {
    for (size_t key = firstKey; key < endKey; ++key) {
        const std::wstring staged = Concat(macroKey, L'\\', StagedKeyName(kItemKeyNames.at(key)));
        for (const MacroItem& item : items) {
            if (!WriteRegString(root, staged, item.id, FieldOfKey(item, key))) {
                return false;
            }
        }
    }
    return true;
}

// Makes a macro, or one sub key of it, volatile. The registry refuses ordinary keys below such a key, so
// items cannot be added to that macro unless all nine sub keys were made this way.
inline void MakeVolatileMacroKey(std::wstring_view path) {
    std::ignore = CreateRegKey(HKEY_CURRENT_USER, kMacrosKey);
    KeyHandle key;
    RegCreateKeyExW(HKEY_CURRENT_USER, Concat(kMacrosKey, L'\\', path).c_str(), 0, nullptr,
                    REG_OPTION_VOLATILE, KEY_READ, nullptr, key.Put(), nullptr);
}

}  // namespace orvelta::test
