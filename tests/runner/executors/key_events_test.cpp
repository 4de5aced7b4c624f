#include "runner/executors/key_events.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace orvelta::runner {
namespace {

KeyboardLayout Layout(const std::map<wchar_t, SHORT>& keys) {
    return [keys](wchar_t character) { return keys.contains(character) ? keys.at(character) : SHORT{-1}; };
}

// "@" is AltGr+Q, "^" a dead key, and the digits need Shift.
const KeyboardLayout kEuropean =
    Layout({{L'a', 'A'}, {L'A', 0x100 | 'A'}, {L'1', 0x100 | '1'}, {L'@', 0x600 | 'Q'}, {L'^', VK_OEM_5}});
const KeyboardLayout kCyrillic = Layout({{L'\u0441', 'C'}});

// "<" is a press and ">" a release, of a key or of a UTF-16 unit in hexadecimal.
std::string Events(std::wstring_view text, const KeyboardLayout& layout) {
    const std::map<WORD, std::string> names{
        {VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"}, {VK_TAB, "Tab"}};
    std::string shown;
    for (const KEYBDINPUT& event : ToKeyEvents(ParseKeystrokeText(text).value(), layout)) {
        char unit[8];
        std::snprintf(unit, sizeof unit, "%04x", event.wScan);
        const std::string key =
            names.contains(event.wVk) ? names.at(event.wVk) : std::string(1, static_cast<char>(event.wVk));
        const std::string name = event.dwFlags & KEYEVENTF_UNICODE ? unit : key;
        shown += (shown.empty() ? "" : " ") + (event.dwFlags & KEYEVENTF_KEYUP ? name + '>' : '<' + name);
    }
    return shown;
}

TEST(KeyEvents, TextDoesNotDependOnTheLayout) {
    EXPECT_EQ(Events(L"1@{^}", kEuropean), "<0031 0031> <0040 0040> <005e 005e>");
    EXPECT_EQ(Events(L"\U0001F600", kEuropean), "<d83d d83d> <de00 de00>");
    EXPECT_EQ(Events(L"+\u00E9", kCyrillic), "<Shift <00c9 00c9> Shift>");
}

TEST(KeyEvents, ShortcutsUseTheKeysOfTheLayoutOrSendNothing) {
    EXPECT_EQ(Events(L"^1", kEuropean), "<Ctrl <Shift <1 1> Ctrl> Shift>");
    EXPECT_EQ(Events(L"^c^\u0441", kCyrillic), "<Ctrl <C C> Ctrl> <Ctrl <C C> Ctrl>");
    EXPECT_EQ(Events(L"a^\u0441a", kEuropean), "");
}

TEST(KeyEvents, AModifierStaysDownThroughItsGroupAndItsRepeats) {
    EXPECT_EQ(Events(L"%{TAB 2}", kEuropean), "<Alt <Tab Tab> <Tab Tab> Alt>");
    EXPECT_EQ(Events(L"%(Aa)a", kEuropean), "<Alt <Shift <A A> Shift> <A A> Alt> <0061 0061>");
}

}  // namespace
}  // namespace orvelta::runner
