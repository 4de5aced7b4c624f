#include "common/base/text_list.h"

#include <algorithm>

namespace orvelta {
namespace {

auto Matches(std::wstring_view text, Match match) {
    return [=](std::wstring_view entry) {
        return match == Match::Exact ? entry == text : EqualsNoCase(entry, text);
    };
}

TextList::iterator At(TextList& list, size_t index) {
    return list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size()));
}

}  // namespace

size_t CountListItems(const TextList& list, std::wstring_view text, Match match) {
    return static_cast<size_t>(std::ranges::count_if(list, Matches(text, match)));
}

std::optional<size_t> FindListItem(const TextList& list, std::wstring_view text, Match match) {
    const auto found = std::ranges::find_if(list, Matches(text, match));
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - list.begin());
}

void RemoveListItems(TextList& list, std::wstring_view text, Match match, size_t maximum) {
    const std::wstring wanted(text);  // `text` may be a view of one of the entries.
    size_t removed = 0;
    for (size_t index = list.size(); index-- > 0 && (maximum == 0 || removed < maximum);) {
        if (Matches(wanted, match)(list[index])) {
            list.erase(At(list, index));
            ++removed;
        }
    }
}

void AddListItems(TextList& list, std::wstring_view text, std::optional<size_t> index, size_t count) {
    list.insert(At(list, index.value_or(list.size())), count, std::wstring(text));
}

void RemoveListItemAt(TextList& list, size_t index) {
    if (index < list.size()) {
        list.erase(At(list, index));
    }
}

void CopyListItem(const TextList& from, size_t index, TextList& to, std::optional<size_t> toIndex) {
    if (index < from.size()) {
        AddListItems(to, from[index], toIndex);
    }
}

void AddSplitItems(TextList& list, std::wstring_view text, std::wstring_view delimiter) {
    std::ranges::move(Split(text, delimiter), std::back_inserter(list));
}

void UpperCaseListItems(TextList& list) {
    std::ranges::transform(list, list.begin(), ToUpper);
}

void LowerCaseListItems(TextList& list) {
    std::ranges::transform(list, list.begin(), ToLower);
}

void NumberListItems(TextList& list, std::wstring_view separator) {
    for (size_t index = 0; index < list.size(); ++index) {
        list[index] = Concat(std::to_wstring(index + 1), separator, list[index]);
    }
}

void RemoveDuplicateItems(TextList& list, Match match) {
    TextList kept;
    for (std::wstring& entry : list) {
        if (!FindListItem(kept, entry, match)) {
            kept.push_back(std::move(entry));
        }
    }
    list = std::move(kept);
}

}  // namespace orvelta
