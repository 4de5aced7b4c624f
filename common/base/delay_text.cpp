#include "common/base/delay_text.h"

#include <algorithm>

#include "common/base/text.h"

namespace orvelta {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A whole number; a fraction is dropped, as older releases stored none in the colon form.
std::int64_t ParseCount(std::wstring_view text) {
    const size_t point = text.find(L'.');
    if (point != text.npos && IsAllDigits(text.substr(point + 1))) {
        text = text.substr(0, point);
    }
    return std::clamp<std::int64_t>(ParseNumber(text).value_or(0), 0, kLongestDelay.count());
}

// Seconds with a fraction, such as "2.5" or ".25", to the nearest millisecond.
milliseconds ParseSeconds(std::wstring_view text) {
    const std::wstring trimmed = Trim(text);
    const std::wstring_view number = trimmed;
    const size_t point = number.find(L'.');
    if (point == number.npos) {
        return seconds(ParseCount(number));
    }
    const std::wstring_view whole = number.substr(0, point);
    const std::wstring_view fraction = number.substr(point + 1);
    if (!IsAllDigits(whole) || !IsAllDigits(fraction) || number.size() == 1) {
        return {};
    }
    // The fourth digit alone decides the rounding, the later ones cannot carry into it.
    std::wstring thousandths(fraction.substr(0, 4));
    thousandths.resize(4, L'0');
    const std::int64_t fourDigits = ParseNumber(thousandths).value_or(0);
    const milliseconds total = seconds(ParseCount(whole)) + milliseconds((fourDigits + 5) / 10);
    return std::min<milliseconds>(total, kLongestDelay);
}

std::wstring TwoDigits(std::wstring_view part) {
    return part.size() == 1 ? Concat(L'0', part) : std::wstring(part);
}

}  // namespace

bool IsColonForm(std::wstring_view text) {
    return text.size() > 2 && text[2] == L':';
}

milliseconds ParseDelay(std::wstring_view text) {
    if (!IsColonForm(text)) {
        return ParseSeconds(text);
    }
    TextList parts = Split(text, L":");
    parts.resize(3);
    const std::int64_t total = ParseCount(parts[0]) * 3600 + ParseCount(parts[1]) * 60 + ParseCount(parts[2]);
    return std::min<milliseconds>(seconds(total), kLongestDelay);
}

seconds ParseInterval(std::wstring_view text) {
    return std::max(std::chrono::floor<seconds>(ParseDelay(text)), seconds(1));
}

std::wstring FormatDelay(std::wstring_view hours, std::wstring_view minutes, std::wstring_view seconds) {
    return Concat(TwoDigits(hours), L':', TwoDigits(minutes), L':', TwoDigits(seconds));
}

std::wstring FormatDelay(milliseconds delay) {
    const std::int64_t total = std::chrono::floor<seconds>(delay).count();
    return FormatDelay(std::to_wstring(total / 3600), std::to_wstring(total / 60 % 60),
                       std::to_wstring(total % 60));
}

}  // namespace orvelta
