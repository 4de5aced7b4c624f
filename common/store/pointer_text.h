#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a pointer file says, once its bytes are read from the ANSI code page. Nothing here needs Windows.
namespace orvelta {

// The macro's name without the blanks around it; empty when that names no macro.
[[nodiscard]] std::optional<std::wstring> NameInPointerText(std::wstring_view text);

}  // namespace orvelta
