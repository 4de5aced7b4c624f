#include "update/version.h"

#include <algorithm>
#include <utility>

#include "common/base/text.h"

namespace orvelta::update {
namespace {

constexpr size_t kFewestDigits = 3;
// The offer shows the version on one line, which must fit on the screen with the box's buttons.
constexpr size_t kMostDigits = 32;

// Sorts as the number does, however many digits it has.
std::pair<size_t, std::wstring_view> NumericOrder(std::wstring_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of(L'0'), digits.size()));
    return {digits.size(), digits};
}

}  // namespace

std::optional<std::wstring> ParseVersion(std::wstring_view text) {
    const std::wstring trimmed = Trim(text, L" \t\r\n\v\f");
    if (!IsAllDigits(trimmed)) {
        return std::nullopt;
    }
    std::wstring digits(NumericOrder(trimmed).second);
    if (digits.size() < kFewestDigits || digits.size() > kMostDigits) {
        return std::nullopt;
    }
    return digits;
}

bool IsNewerVersion(std::wstring_view version, std::wstring_view installed) {
    const std::optional<std::wstring> current = ParseVersion(installed);
    return !current || NumericOrder(version) > NumericOrder(*current);
}

std::wstring FormatVersion(std::wstring_view version) {
    return Concat(version.front(), L'.', CutString(version, 1, 1), L'.', version.back());
}

}  // namespace orvelta::update
