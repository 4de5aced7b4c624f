#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvelta {

using TextList = std::vector<std::wstring>;

inline constexpr wchar_t kLineBreak[] = L"\r\n";

// Joins any mix of strings, views, literals and characters.
template <typename... Pieces>
std::wstring Concat(const Pieces&... pieces) {
    std::wstring text;
    ((text += pieces), ...);
    return text;
}

std::wstring Quoted(std::wstring_view text);

// Drops the double quotes only when the text both begins and ends with one.
std::wstring Unquoted(std::wstring_view text);

std::wstring Trim(std::wstring_view text, std::wstring_view characters = L" ");

// The text up to its first NUL.
std::wstring StripNull(std::wstring_view text);

// The text without its first `front` and last `back` characters; empty when that leaves nothing.
std::wstring CutString(std::wstring_view text, size_t front, size_t back);

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with);

// Always at least one piece; empty pieces are kept.
TextList Split(std::wstring_view text, std::wstring_view separator);
std::wstring Join(std::span<const std::wstring> pieces, std::wstring_view separator);

std::wstring ToLower(std::wstring_view text);
std::wstring ToUpper(std::wstring_view text);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool LessNoCase(std::wstring_view a, std::wstring_view b);
bool EndsWithNoCase(std::wstring_view text, std::wstring_view ending);
bool ContainsNoCase(std::wstring_view text, std::wstring_view part);

// True for the empty text as well.
bool IsAllDigits(std::wstring_view text);

// The digits of the text, or with `digits` false all its other characters.
std::wstring NumbersOnly(std::wstring_view text, bool digits = true);

// A whole decimal number with an optional minus sign and nothing but blanks around it.
// A number that does not fit gives the nearest one that does.
[[nodiscard]] std::optional<std::int64_t> ParseNumber(std::wstring_view text);

// As ParseNumber, for callers that treat anything else as `fallback`.
int ToInt(std::wstring_view text, int fallback = 0);

}  // namespace orvelta
