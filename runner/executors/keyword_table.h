#pragma once

#include <optional>
#include <string_view>

namespace orvelta::runner {

// One row of a table that says what a stored keyword stands for.
template <typename Meaning>
struct KeywordRow {
    std::wstring_view keyword;
    Meaning meaning;
};

// Keywords are compared exactly.
template <typename Meaning, size_t Size>
[[nodiscard]] std::optional<Meaning> LookUp(const KeywordRow<Meaning> (&table)[Size],
                                            std::wstring_view keyword) {
    for (const KeywordRow<Meaning>& row : table) {
        if (row.keyword == keyword) {
            return row.meaning;
        }
    }
    return std::nullopt;
}

}  // namespace orvelta::runner
