#include "common/base/helper_argument.h"

#include "common/base/text.h"

namespace orvelta {
namespace {

constexpr std::wstring_view kSeparator = L"-sep-";

}  // namespace

std::wstring FormatHelperArgument(const HelperArgument& argument) {
    return Concat(L'/', argument.macro, kSeparator, argument.itemId);
}

std::optional<HelperArgument> ParseHelperArgument(std::wstring_view commandLine) {
    const size_t separator = commandLine.rfind(kSeparator);
    if (!commandLine.starts_with(L'/') || separator == commandLine.npos) {
        return std::nullopt;
    }
    HelperArgument argument{.macro = Trim(commandLine.substr(1, separator - 1)),
                            .itemId = Trim(commandLine.substr(separator + kSeparator.size()))};
    if (argument.macro.empty() || argument.itemId.empty()) {
        return std::nullopt;
    }
    return argument;
}

}  // namespace orvelta
