// The keystroke text of an item, as the editor checks it and the runner reads it before it sends anything.

#include "common/base/keystroke_text.h"
#include "common/base/text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

bool IsCharacter(char32_t code) {
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

void RequireSendable(const std::vector<Keystroke>& strokes) {
    std::uint64_t presses = 0;
    Modifiers down = 0;
    for (const Keystroke& stroke : strokes) {
        Require(stroke.key != 0 ? stroke.character == 0 : IsCharacter(stroke.character));
        Require(stroke.count > 0);
        // No key is down that the keystroke does not ask for, or stays down without having been pressed.
        Require((down & ~stroke.modifiers) == 0 && (stroke.kept & ~stroke.modifiers) == 0);
        down = stroke.kept;
        presses += stroke.count;
    }
    Require(down == 0 && presses <= kMostKeyPresses);
}

void CheckKeystrokes(std::wstring_view text) {
    auto strokes = ParseKeystrokeText(text);
    // The editor refuses exactly what the runner would not send, and names a part of the text it was given.
    const KeystrokeReading reading = ReadKeystrokeText(text);
    Require(reading.mistake.has_value() != strokes.has_value());
    if (!strokes) {
        Require(reading.strokes.empty() && text.find(reading.mistake->text) != text.npos);
        return;
    }
    Require(reading.strokes == *strokes);
    RequireSendable(*strokes);

    // A sound text leaves nothing open that would change the next character.
    if (const auto longer = ParseKeystrokeText(Concat(text, L'x'))) {
        strokes->push_back({.character = U'x'});
        Require(longer == strokes);
    }
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckKeystrokes);
}
