#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "common/store/macro_item.h"

namespace orvelta::editor {

enum class EditorMode { Add, Edit };

// Why the inputs cannot be stored, as the user is told. An empty text refuses without a word.
using Refusal = std::optional<std::wstring>;

inline Refusal RefuseIf(bool condition, const wchar_t* message) {
    return condition ? Refusal(message) : std::nullopt;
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
