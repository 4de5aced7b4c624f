#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-16 throughout. Only some file formats hold them in the system's ANSI code page.
namespace orvelta {

std::wstring FromAnsi(std::string_view bytes);

// Empty when the code page lacks one of the characters: a look-alike would name something else.
[[nodiscard]] std::optional<std::string> ToAnsi(std::wstring_view text);

// Empty when the text holds half of a character, which UTF-8 cannot spell.
[[nodiscard]] std::optional<std::string> ToUtf8(std::wstring_view text);

}  // namespace orvelta
