#pragma once

#include <optional>
#include <string>

namespace orvelta::runner {

// Asks until the user types the expected password (true) or cancels (false). Without an expected password no
// input is accepted. Whether the input is masked is remembered for the macro.
[[nodiscard]] bool ShowPasswordPrompt(const std::wstring& macro, const std::optional<std::wstring>& expected);

}  // namespace orvelta::runner
