#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <string>

#include "common/base/text.h"
#include "common/store/macro_item.h"

namespace orvelta::editor {

enum class EditorMode { Add, Edit };

// Why the inputs cannot be stored, as the user is told. An empty text refuses without a word.
using Refusal = std::optional<std::wstring>;

Refusal RefuseIf(bool condition, const wchar_t* message);

// A password that would not come back from the store as it was typed would lock its owner out.
Refusal RefuseUnstorablePassword(std::wstring_view password);

// The choice that a stored word stands for, given the words in the order of the choices.
// Any other word gives the first.
template <typename Choice>
Choice ChoiceOfWord(std::span<const wchar_t* const> words, std::wstring_view word) {
    const auto found = std::ranges::find(words, word);
    return static_cast<Choice>(found == words.end() ? 0 : found - words.begin());
}

// The entries of a drop-down list, from a table whose rows have a `name`.
template <typename Table>
TextList NamesOf(const Table& table) {
    TextList names;
    std::ranges::transform(table, std::back_inserter(names), [](const auto& row) { return row.name; });
    return names;
}

// What one task editor shows, without a window. As made by default it holds the inputs of a new item.
template <typename Fields>
concept TaskFields = std::default_initializable<Fields> &&
    requires(const Fields fields, const MacroItem item, EditorMode mode, const std::wstring delay) {
    { Fields::FromItem(item) } -> std::same_as<Fields>;
    { fields.Check(mode) } -> std::same_as<Refusal>;
    { fields.ToItem(delay) } -> std::same_as<MacroItem>;
};

}  // namespace orvelta::editor
