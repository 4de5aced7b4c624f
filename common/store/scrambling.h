#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of passwords. It keeps a casual reader from seeing one; it is no cipher.
namespace orvelta {

enum class ShiftDirection { Down, Up };

wchar_t ShiftChar(wchar_t character, int key, ShiftDirection direction);

// One pass. UnscrambleText first drops the key digit that leads the text.
std::wstring ScrambleText(std::wstring_view text, int key);
std::wstring UnscrambleText(std::wstring_view text, int key);

// False for a password that the stored form cannot give back: one with "~" or with anything but printable
// ASCII.
bool CanScramblePassword(std::wstring_view password);

// Five passes with random keys. Empty unless CanScramblePassword.
[[nodiscard]] std::optional<std::wstring> ScramblePassword(std::wstring_view password);

// Empty when the text is not something that five passes can have written.
[[nodiscard]] std::optional<std::wstring> UnscramblePassword(std::wstring_view stored);

}  // namespace orvelta
