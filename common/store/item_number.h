#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orvelta {

// The number in an item's id, or the item counter, however many digits it has. A counter is never lowered, so
// one that is too large for any integer type must still be counted on from.
class ItemNumber {
public:
    // Zero.
    ItemNumber() = default;

    // Of a decimal text, with or without leading zeros and surrounding blanks; nothing for anything else.
    static std::optional<ItemNumber> Parse(std::wstring_view text);

    // Of a name such as "Apps12", whose prefix is compared without regard to case.
    static std::optional<ItemNumber> InName(std::wstring_view name, std::wstring_view prefix);

    ItemNumber Next() const;

    // Without leading zeros.
    std::wstring ToText() const { return digits_.empty() ? L"0" : digits_; }

    std::strong_ordering operator<=>(const ItemNumber& other) const;
    bool operator==(const ItemNumber&) const = default;

private:
    explicit ItemNumber(std::wstring digits) : digits_(std::move(digits)) {}

    // Without leading zeros, so empty for zero: the longer is the larger, and of two as long the one that
    // comes later in the alphabet.
    std::wstring digits_;
};

}  // namespace orvelta
