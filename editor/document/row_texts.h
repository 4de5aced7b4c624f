#pragma once

#include <string>

#include "common/store/macro_item.h"

namespace orvelta::editor {

// What the item list shows of one item, in the order of its columns.
struct RowTexts {
    std::wstring item;
    std::wstring task;
    std::wstring delay;
    std::wstring show = keyword::kUnused;
    std::wstring misc = keyword::kUnused;

    bool operator==(const RowTexts&) const = default;
};

// False for an unknown kind and for an unknown Explorer operation.
bool HasRow(const MacroItem& item);

RowTexts DescribeItem(const MacroItem& item);

}  // namespace orvelta::editor
