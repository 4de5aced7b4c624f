#include "common/store/item_number.h"

#include "common/base/text.h"

namespace orvelta {

std::optional<ItemNumber> ItemNumber::Parse(std::wstring_view text) {
    const std::wstring digits = Trim(text);
    if (digits.empty() || !IsAllDigits(digits)) {
        return std::nullopt;
    }
    return ItemNumber(digits.substr(std::min(digits.find_first_not_of(L'0'), digits.size())));
}

std::optional<ItemNumber> ItemNumber::InName(std::wstring_view name, std::wstring_view prefix) {
    const std::wstring_view number = name.substr(std::min(prefix.size(), name.size()));
    if (!EqualsNoCase(name.substr(0, prefix.size()), prefix) || !IsAllDigits(number)) {
        return std::nullopt;
    }
    return Parse(number);
}

ItemNumber ItemNumber::Next() const {
    std::wstring digits = digits_;
    // Nines carry into the digit before them; all nines grow by one digit.
    size_t position = digits.size();
    while (position > 0 && digits[position - 1] == L'9') {
        digits[--position] = L'0';
    }
    if (position == 0) {
        digits.insert(digits.begin(), L'1');
    } else {
        ++digits[position - 1];
    }
    return ItemNumber(std::move(digits));
}

std::strong_ordering ItemNumber::operator<=>(const ItemNumber& other) const {
    if (const auto byLength = digits_.size() <=> other.digits_.size(); byLength != 0) {
        return byLength;
    }
    return digits_.compare(other.digits_) <=> 0;
}

}  // namespace orvelta
