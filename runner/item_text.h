#pragma once

#include <string>

#include "common/store/macro_item.h"

namespace orvelta::runner {

// The two lines that the balloon and the progress window show for an item. `number` counts from 1.
std::wstring ComposeItemText(const MacroItem& item, size_t number, size_t count);

}  // namespace orvelta::runner
