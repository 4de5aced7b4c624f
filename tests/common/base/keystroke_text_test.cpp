#include "common/base/keystroke_text.h"

#include <windows.h>

#include <gmock/gmock.h>

#include <string>

namespace orvelta {
namespace {

using Strokes = std::vector<Keystroke>;

Keystroke Char(char32_t character, Modifiers modifiers = 0, Modifiers kept = 0) {
    return {.character = character, .modifiers = modifiers, .kept = kept};
}

TEST(KeystrokeText, ReadsTheWholeNotation) {
    const std::pair<std::wstring_view, Strokes> kCases[] = {
        {L"", {}},
        {L"a [\u00E9", {Char('a'), Char(' '), Char('['), Char(0xE9)}},
        {L"^%+ab", {Char('a', kCtrl | kAlt | kShift), Char('b')}},
        {L"+(ab)c", {Char('a', kShift, kShift), Char('b', kShift), Char('c')}},
        {L"%(a)%(b)", {Char('a', kAlt), Char('b', kAlt)}},
        {L"^(+(a)b+c)",
         {Char('a', kCtrl | kShift, kCtrl), Char('b', kCtrl, kCtrl), Char('c', kCtrl | kShift)}},
        {L"+(a{x 0})", {Char('a', kShift)}},
        {L"{+}{^}{%}{~}{(}{)}{{}{}}",
         {Char('+'), Char('^'), Char('%'), Char('~'), Char('('), Char(')'), Char('{'), Char('}')}},
        {L"^~\r\n\t", {{.key = VK_RETURN, .modifiers = kCtrl}, {.key = VK_RETURN}, {.key = VK_TAB}}},
        {L"+{left 3}", {{.key = VK_LEFT, .count = 3, .modifiers = kShift}}},
        {L"{} 2}{  2}", {{.character = '}', .count = 2}, {.character = ' ', .count = 2}}},
        {L"\U0001F600{\U0001F600 2}", {Char(0x1F600), {.character = 0x1F600, .count = 2}}},
    };
    for (const auto& [text, strokes] : kCases) {
        EXPECT_EQ(ParseKeystrokeText(text), strokes) << std::wstring(text);
    }
}

TEST(KeystrokeText, KnowsEveryKeyName) {
    std::wstring text =
        L"{BACKSPACE}{BS}{BKSP}{BREAK}{CAPSLOCK}{DELETE}{DEL}{DOWN}{END}{ENTER}{ESC}{HELP}{HOME}{INSERT}{INS}"
        L"{LEFT}{NUMLOCK}{PGDN}{PGUP}{PRTSC}{RIGHT}{SCROLLLOCK}{TAB}{UP}";
    Strokes expected{{VK_BACK},   {VK_BACK},     {VK_BACK},   {VK_CANCEL}, {VK_CAPITAL}, {VK_DELETE},
                     {VK_DELETE}, {VK_DOWN},     {VK_END},    {VK_RETURN}, {VK_ESCAPE},  {VK_HELP},
                     {VK_HOME},   {VK_INSERT},   {VK_INSERT}, {VK_LEFT},   {VK_NUMLOCK}, {VK_NEXT},
                     {VK_PRIOR},  {VK_SNAPSHOT}, {VK_RIGHT},  {VK_SCROLL}, {VK_TAB},     {VK_UP}};
    for (std::uint8_t key = VK_F1; key <= VK_F16; ++key) {
        text += L"{F" + std::to_wstring(key - VK_F1 + 1) + L'}';
        expected.push_back({key});
    }

    EXPECT_EQ(ParseKeystrokeText(text), expected);
}

TEST(KeystrokeText, RefusesTheWholeTextForOneMistakeAndTellsWhich) {
    using enum KeystrokeMistake::Kind;
    const std::wstring tooDeep =
        std::wstring(kDeepestGroup + 1, L'(') + std::wstring(kDeepestGroup + 1, L')');
    const std::pair<std::wstring, KeystrokeMistake> kMistakes[] = {
        {L"{", {UnclosedBrace}},
        {L"}", {UnopenedBrace}},
        {L"{}", {UnclosedBrace}},
        {L"{ENTER", {UnclosedBrace}},
        {L"{F17}", {UnknownKey, L"F17"}},
        {L"{ab}", {UnknownKey, L"ab"}},
        {L"{ab 2}", {UnknownKey, L"ab"}},
        {L"(a", {UnclosedGroup}},
        {L"a)", {UnopenedGroup}},
        {L"+", {LoneModifier, L"+"}},
        {L"a%", {LoneModifier, L"%"}},
        {L"(a^)b", {LoneModifier, L"^"}},
        {L"a)+", {UnopenedGroup}},
        {L"{a }", {BadCount, L"a "}},
        {L"{a x}", {BadCount, L"a x"}},
        {L"{a -1}", {BadCount, L"a -1"}},
        {L"{a 4294967297}", {TooManyPresses}},
        {L"{a 60000}{b 60000}", {TooManyPresses}},
        {L"\xD83D", {NotACharacter}},
        {L"\xDE00\xD83D", {NotACharacter}},
        {std::wstring(1, L'\0'), {NotACharacter}},
        {tooDeep, {TooDeep}},
    };
    for (const auto& [mistake, expected] : kMistakes) {
        const std::wstring text = L"fine" + mistake;
        EXPECT_EQ(ParseKeystrokeText(text), std::nullopt) << mistake;
        const KeystrokeReading reading = ReadKeystrokeText(text);
        EXPECT_EQ(reading.mistake, expected) << mistake;
        EXPECT_THAT(reading.strokes, testing::IsEmpty()) << mistake;
    }
}

TEST(KeystrokeText, ASoundTextHasNoMistake) {
    const KeystrokeReading reading = ReadKeystrokeText(L"+(ab){(}{)}{{}{}}{%}d");
    EXPECT_EQ(reading.mistake, std::nullopt);
    EXPECT_EQ(reading.strokes, ParseKeystrokeText(L"+(ab){(}{)}{{}{}}{%}d"));
    EXPECT_THAT(reading.strokes, testing::SizeIs(8));
}

}  // namespace
}  // namespace orvelta
