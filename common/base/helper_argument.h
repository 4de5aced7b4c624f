#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one argument that the runner hands to watch, ovrotate and ovxfer: "/<macro>-sep-<item id>".
namespace orvelta {

struct HelperArgument {
    std::wstring macro;
    std::wstring itemId;

    bool operator==(const HelperArgument&) const = default;
};

std::wstring FormatHelperArgument(const HelperArgument& argument);

// Splits at the last separator, since a macro's name may hold one. Empty when the line is malformed.
[[nodiscard]] std::optional<HelperArgument> ParseHelperArgument(std::wstring_view commandLine);

}  // namespace orvelta
