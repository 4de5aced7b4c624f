#pragma once

#include <optional>
#include <string_view>

#include "common/base/text.h"

// Searching and changing lists of names. Letter case is ignored unless the caller asks otherwise.
namespace orvelta {

enum class Match { IgnoreCase, Exact };

size_t CountListItems(const TextList& list, std::wstring_view text, Match match = Match::IgnoreCase);

[[nodiscard]] std::optional<size_t> FindListItem(const TextList& list, std::wstring_view text,
                                                 Match match = Match::IgnoreCase);

// Removes from the end backwards, at most `maximum` entries; 0 removes every match.
void RemoveListItems(TextList& list, std::wstring_view text, Match match = Match::IgnoreCase,
                     size_t maximum = 0);

// Inserts `count` copies at the index, or at the end without one.
void AddListItems(TextList& list, std::wstring_view text, std::optional<size_t> index = {}, size_t count = 1);

// Does nothing for an index past the end.
void RemoveListItemAt(TextList& list, size_t index);
void CopyListItem(const TextList& from, size_t index, TextList& to, std::optional<size_t> toIndex = {});
void AddSplitItems(TextList& list, std::wstring_view text, std::wstring_view delimiter);

void UpperCaseListItems(TextList& list);
void LowerCaseListItems(TextList& list);

// Puts each entry's number, from 1, and the separator in front of it.
void NumberListItems(TextList& list, std::wstring_view separator);

// Keeps the first of equal entries.
void RemoveDuplicateItems(TextList& list, Match match = Match::IgnoreCase);

}  // namespace orvelta
