#pragma once

#include <chrono>
#include <string>
#include <string_view>

// An item's delay or interval: "HH:MM:SS", in older items a plain number of seconds, or "-" for none.
namespace orvelta {

inline constexpr wchar_t kNoDelay[] = L"00:00:00";

// Longer delays are cut to this, so that no arithmetic on one can overflow.
inline constexpr std::chrono::seconds kLongestDelay = std::chrono::years(100);

// The colon form is recognised by its third character.
bool IsColonForm(std::wstring_view text);

// Whatever is not a number, or is negative, counts as 0. A plain number of seconds may have a fraction, which
// is kept to the nearest millisecond; the parts of the colon form are whole numbers.
std::chrono::milliseconds ParseDelay(std::wstring_view text);

// The same text as the time between two polls or two wallpapers, in whole seconds and at least one.
std::chrono::seconds ParseInterval(std::wstring_view text);

// A part of one character gets a leading zero; a longer one stays as it is.
std::wstring FormatDelay(std::wstring_view hours, std::wstring_view minutes, std::wstring_view seconds);
// The colon form has no fractions of a second: they are dropped.
std::wstring FormatDelay(std::chrono::milliseconds delay);

}  // namespace orvelta
