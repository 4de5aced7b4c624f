#include "common/store/key_names.h"

#include <algorithm>

#include "common/base/text.h"

namespace orvelta {

bool IsUsableName(std::wstring_view name) {
    constexpr size_t kLongestKeyName = 255;
    constexpr wchar_t kDelete = 0x7F;
    return !name.empty() && name.size() <= kLongestKeyName &&
           std::ranges::none_of(name, [](wchar_t c) { return c == L'\\' || c < L' ' || c == kDelete; });
}

std::optional<std::wstring> NamedKey(std::wstring_view parent, std::wstring_view name) {
    if (!IsUsableName(name)) {
        return std::nullopt;
    }
    return Concat(parent, L'\\', name);
}

std::optional<std::int64_t> NumberInName(std::wstring_view name, std::wstring_view prefix) {
    if (!EqualsNoCase(name.substr(0, prefix.size()), prefix) || !IsAllDigits(name.substr(prefix.size()))) {
        return std::nullopt;
    }
    return ParseNumber(name.substr(prefix.size()));
}

}  // namespace orvelta
