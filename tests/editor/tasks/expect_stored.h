#pragma once

#include <gtest/gtest.h>

#include "editor/tasks/task_fields.h"
#include "tests/support/stored_items.h"

namespace orvelta::editor {

// The fields give exactly this item, and loading that item and saving it changes nothing.
template <TaskFields Fields>
void ExpectStored(const Fields& fields, const std::wstring& line) {
    const MacroItem item = fields.ToItem(L"01:02:03");
    EXPECT_EQ(fields.Check(EditorMode::Add), std::nullopt) << line;
    EXPECT_EQ(FieldsOf(item), line);
    EXPECT_EQ(Fields::FromItem(item).ToItem(item.delay), item);
}

}  // namespace orvelta::editor
