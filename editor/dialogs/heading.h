#pragma once

#include <string>

#include "editor/controls/places.h"

namespace orvelta::editor {

// A bold caption with a line under it.
class Heading {
public:
    Heading(ui::Window& parent, const std::wstring& text, int top, const Places& column = kInDialog)
        : label_(parent, text, column.Label(top), ui::kBoldLabel),
          line_(parent, column.left, top + ui::kLineHeight + 30, column.width) {}

private:
    ui::Label label_;
    ui::Separator line_;
};

}  // namespace orvelta::editor
