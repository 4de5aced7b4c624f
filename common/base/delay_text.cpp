#include "common/base/delay_text.h"

#include <algorithm>

#include "common/base/text.h"

namespace orvelta {
namespace {

// A fraction is a number too, so "2.5" waits 2 seconds and not none.
std::int64_t ParseCount(std::wstring_view text) {
    const size_t point = text.find(L'.');
    if (point != text.npos && IsAllDigits(text.substr(point + 1))) {
        text = text.substr(0, point);
    }
    return std::clamp<std::int64_t>(ParseNumber(text).value_or(0), 0, kLongestDelay.count());
}

std::wstring TwoDigits(std::wstring_view part) {
    return part.size() == 1 ? Concat(L'0', part) : std::wstring(part);
}

}  // namespace

bool IsColonForm(std::wstring_view text) {
    return text.size() > 2 && text[2] == L':';
}

std::chrono::seconds ParseDelay(std::wstring_view text) {
    if (!IsColonForm(text)) {
        return std::chrono::seconds(ParseCount(text));
    }
    TextList parts = Split(text, L":");
    parts.resize(3);
    const std::int64_t total = ParseCount(parts[0]) * 3600 + ParseCount(parts[1]) * 60 + ParseCount(parts[2]);
    return std::min(std::chrono::seconds(total), kLongestDelay);
}

std::chrono::seconds ParseInterval(std::wstring_view text) {
    return std::max(ParseDelay(text), std::chrono::seconds(1));
}

std::wstring FormatDelay(std::wstring_view hours, std::wstring_view minutes, std::wstring_view seconds) {
    return Concat(TwoDigits(hours), L':', TwoDigits(minutes), L':', TwoDigits(seconds));
}

std::wstring FormatDelay(std::chrono::seconds delay) {
    const std::int64_t total = delay.count();
    return FormatDelay(std::to_wstring(total / 3600), std::to_wstring(total / 60 % 60),
                       std::to_wstring(total % 60));
}

}  // namespace orvelta
