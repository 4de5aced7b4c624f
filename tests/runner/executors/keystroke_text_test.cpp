#include "runner/executors/keystroke_text.h"

#include <windows.h>

#include <gmock/gmock.h>

#include <string>

namespace orvelta::runner {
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

TEST(KeystrokeText, RefusesTheWholeTextForOneMistake) {
    const std::wstring tooDeep =
        std::wstring(kDeepestGroup + 1, L'(') + std::wstring(kDeepestGroup + 1, L')');
    const std::wstring kMistakes[] = {L"{",
                                      L"}",
                                      L"{}",
                                      L"{ENTER",
                                      L"{F17}",
                                      L"{ab}",
                                      L"(a",
                                      L"a)",
                                      L"+",
                                      L"(a+)b",
                                      L"{a }",
                                      L"{a x}",
                                      L"{a -1}",
                                      L"{a 4294967297}",
                                      L"{a 60000}{b 60000}",
                                      L"\xD83D",
                                      L"\xDE00\xD83D",
                                      std::wstring(1, L'\0'),
                                      tooDeep};
    for (const std::wstring& mistake : kMistakes) {
        EXPECT_EQ(ParseKeystrokeText(L"fine" + mistake), std::nullopt) << mistake;
    }
}

}  // namespace
}  // namespace orvelta::runner
