#pragma once

#include <array>
#include <span>

namespace orvelta::editor {

struct AddChoice {
    // As in the side panel.
    const wchar_t* key;
    const wchar_t* caption;
    // What it does, a remark, and what it is useful for.
    std::array<const wchar_t*, 3> overview;
};

// In the order in which they are offered.
std::span<const AddChoice> AddChoices();

}  // namespace orvelta::editor
