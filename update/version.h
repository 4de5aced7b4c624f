#pragma once

#include <optional>
#include <string>
#include <string_view>

// A version is a number of three to 32 digits: "315" is 3.1.5.
namespace orvelta::update {

// The number without the white space around it and without leading zeros, so that it is offered as it is
// compared; empty for any other text.
[[nodiscard]] std::optional<std::wstring> ParseVersion(std::wstring_view text);

// Compares as numbers. Every version is newer than an installed text that is none.
bool IsNewerVersion(std::wstring_view version, std::wstring_view installed);

// With a dot after the first digit and another before the last.
std::wstring FormatVersion(std::wstring_view version);

}  // namespace orvelta::update
