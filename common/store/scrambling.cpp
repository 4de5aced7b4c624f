#include "common/store/scrambling.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace orvelta {
namespace {

constexpr int kPasses = 5;
constexpr int kLowestKey = 1;
constexpr int kHighestKey = 8;

// One less than the 95 printable characters, which is why "~" comes back as a blank.
// Stored passwords depend on it.
constexpr int kWrap = 94;

bool IsPrintable(wchar_t c) {
    return c >= L' ' && c <= L'~';
}

std::wstring Shift(std::wstring_view text, int key, ShiftDirection direction) {
    std::wstring shifted(text);
    for (wchar_t& c : shifted) {
        c = ShiftChar(c, key, direction);
    }
    return shifted;
}

int DrawKey() {
    static std::minstd_rand generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution(kLowestKey, kHighestKey)(generator);
}

}  // namespace

wchar_t ShiftChar(wchar_t character, int key, ShiftDirection direction) {
    if (direction == ShiftDirection::Up) {
        const int code = character + key;
        return static_cast<wchar_t>(code > L'~' ? code - kWrap : code);
    }
    const int code = character - key;
    return static_cast<wchar_t>(code < L' ' ? code + kWrap : code);
}

std::wstring ScrambleText(std::wstring_view text, int key) {
    return Shift(text, key, ShiftDirection::Up);
}

std::wstring UnscrambleText(std::wstring_view text, int key) {
    return Shift(text.substr(text.empty() ? 0 : 1), key, ShiftDirection::Down);
}

bool CanScramblePassword(std::wstring_view password) {
    return std::ranges::all_of(password, [](wchar_t c) { return IsPrintable(c) && c != L'~'; });
}

std::optional<std::wstring> ScramblePassword(std::wstring_view password) {
    if (!CanScramblePassword(password)) {
        return std::nullopt;
    }
    std::wstring text(password);
    for (int pass = 0; pass < kPasses; ++pass) {
        const int key = DrawKey();
        text = std::to_wstring(key) + ScrambleText(text, key);
    }
    return text;
}

std::optional<std::wstring> UnscramblePassword(std::wstring_view stored) {
    if (stored.size() < kPasses || !std::ranges::all_of(stored, IsPrintable)) {
        return std::nullopt;
    }
    std::wstring text(stored);
    for (int pass = 0; pass < kPasses; ++pass) {
        const int key = text.front() - L'0';
        if (key < kLowestKey || key > kHighestKey) {
            return std::nullopt;
        }
        text = UnscrambleText(text, key);
    }
    return text;
}

}  // namespace orvelta
