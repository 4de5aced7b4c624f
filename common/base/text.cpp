#include "common/base/text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cwctype>
#endif

#include <algorithm>
#include <limits>

namespace orvelta {
namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The C library folds only ASCII letters, while the registry and the file system fold them all.
// The other branch serves the readers that are fuzzed natively.
std::wstring ChangeCase(std::wstring_view text, bool upper) {
    std::wstring result(text);
#ifdef _WIN32
    (upper ? CharUpperBuffW : CharLowerBuffW)(result.data(), static_cast<DWORD>(result.size()));
#else
    for (wchar_t& c : result) {
        c = static_cast<wchar_t>(upper ? std::towupper(c) : std::towlower(c));
    }
#endif
    return result;
}

}  // namespace

std::wstring Quoted(std::wstring_view text) {
    return Concat(L'"', text, L'"');
}

std::wstring Unquoted(std::wstring_view text) {
    const bool quoted = text.starts_with(L'"') && text.ends_with(L'"');
    return quoted ? CutString(text, 1, 1) : std::wstring(text);
}

std::wstring Trim(std::wstring_view text, std::wstring_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) {
        return {};
    }
    return std::wstring(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::wstring StripNull(std::wstring_view text) {
    return std::wstring(text.substr(0, text.find(L'\0')));
}

std::wstring CutString(std::wstring_view text, size_t front, size_t back) {
    if (front + back >= text.size()) {
        return {};
    }
    return std::wstring(text.substr(front, text.size() - front - back));
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with) {
    return Join(Split(text, what), with);
}

TextList Split(std::wstring_view text, std::wstring_view separator) {
    TextList pieces;
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::wstring Join(std::span<const std::wstring> pieces, std::wstring_view separator) {
    std::wstring text;
    for (const std::wstring& piece : pieces) {
        if (&piece != pieces.data()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::wstring ToLower(std::wstring_view text) {
    return ChangeCase(text, false);
}

std::wstring ToUpper(std::wstring_view text) {
    return ChangeCase(text, true);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && (a == b || ToLower(a) == ToLower(b));
}

bool LessNoCase(std::wstring_view a, std::wstring_view b) {
    return ToLower(a) < ToLower(b);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view ending) {
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view part) {
    return ToLower(text).find(ToLower(part)) != std::wstring::npos;
}

bool IsAllDigits(std::wstring_view text) {
    return std::ranges::all_of(text, IsDigit);
}

std::wstring NumbersOnly(std::wstring_view text, bool digits) {
    std::wstring kept(text);
    std::erase_if(kept, [digits](wchar_t c) { return IsDigit(c) != digits; });
    return kept;
}

std::optional<std::int64_t> ParseNumber(std::wstring_view text) {
    const std::wstring trimmed = Trim(text);
    const bool negative = trimmed.starts_with(L'-');
    const std::wstring_view digits = std::wstring_view(trimmed).substr(negative ? 1 : 0);
    if (digits.empty() || !IsAllDigits(digits)) {
        return std::nullopt;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const wchar_t c : digits) {
        const int digit = c - L'0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

int ToInt(std::wstring_view text, int fallback) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(ParseNumber(text).value_or(fallback), Limits::min(), Limits::max()));
}

}  // namespace orvelta
