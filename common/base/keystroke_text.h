#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The notation of keystroke items: ^s, +(ab), ~, {LEFT 3}, {+}. Nothing here needs Windows.
namespace orvelta {

// Any mix of the three bits.
using Modifiers = std::uint8_t;
inline constexpr Modifiers kShift = 1;
inline constexpr Modifiers kCtrl = 2;
inline constexpr Modifiers kAlt = 4;

// A text that goes beyond these counts as malformed.
inline constexpr std::uint32_t kMostKeyPresses = 100'000;
inline constexpr size_t kDeepestGroup = 32;

struct Keystroke {
    // The virtual-key code of a named key; 0 for a character.
    std::uint8_t key = 0;
    char32_t character = 0;
    // At least 1.
    std::uint32_t count = 1;

    Modifiers modifiers = 0;
    // Those that stay down afterwards, because their group goes on. None for the last keystroke.
    Modifiers kept = 0;

    bool operator==(const Keystroke&) const = default;
};

// The first thing that makes a text malformed.
struct KeystrokeMistake {
    enum class Kind {
        // A NUL, or half of a surrogate pair.
        NotACharacter,
        UnclosedGroup,
        UnopenedGroup,
        UnclosedBrace,
        UnopenedBrace,
        // "^", "%" or "+" at the end of the text or of a group.
        LoneModifier,
        UnknownKey,
        // A count after a key's name that is not a whole number.
        BadCount,
        TooDeep,
        TooManyPresses,
    };

    Kind kind;
    // The lone modifier, or what stands between the braces of a key.
    std::wstring text;

    bool operator==(const KeystrokeMistake&) const = default;
};

struct KeystrokeReading {
    std::vector<Keystroke> strokes;
    // With a mistake there are no strokes, since none of them may be sent.
    std::optional<KeystrokeMistake> mistake;
};

[[nodiscard]] KeystrokeReading ReadKeystrokeText(std::wstring_view text);

// Empty when anything in the text is malformed.
[[nodiscard]] std::optional<std::vector<Keystroke>> ParseKeystrokeText(std::wstring_view text);

}  // namespace orvelta
