#include <algorithm>
#include <cwchar>

#include "common/base/delay_text.h"
#include "common/base/helper_argument.h"
#include "common/base/keystroke_text.h"
#include "common/store/scrambling.h"
#include "tests/fuzz/target.h"
#include "update/version.h"

namespace orvelta::fuzz {
namespace {

using namespace std::chrono_literals;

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

bool CheckKeystrokes(std::wstring_view text) {
    auto strokes = ParseKeystrokeText(text);
    if (!strokes) {
        return false;
    }
    RequireSendable(*strokes);

    // A sound text leaves nothing open that would change the next character.
    if (const auto longer = ParseKeystrokeText(Concat(text, L'x'))) {
        strokes->push_back({.character = U'x'});
        Require(longer == strokes);
    }
    return true;
}

bool CheckDelay(std::wstring_view text) {
    const std::chrono::seconds delay = ParseDelay(text);
    Require(delay >= 0s && delay <= kLongestDelay);
    Require(ParseInterval(text) == std::max(delay, 1s));
    // Three digits of hours would no longer be the colon form.
    Require(delay >= 100h || ParseDelay(FormatDelay(delay)) == delay);
    if (IsAllDigits(text)) {
        const double number = std::wcstod(std::wstring(text).c_str(), nullptr);
        Require(static_cast<double>(delay.count()) == std::min<double>(number, kLongestDelay.count()));
    }
    return delay > 0s;
}

// The text is tried both as a password and as a stored one.
bool CheckScrambled(std::wstring_view text) {
    const std::optional<std::wstring> stored = ScramblePassword(text);
    Require(stored.has_value() == CanScramblePassword(text));
    Require(!stored || UnscramblePassword(*stored) == text);

    const std::optional<std::wstring> password = UnscramblePassword(text);
    if (password) {
        Require(password->size() + 5 == text.size());
        // A line break would add a command of its own to an FTP log-in.
        Require(std::ranges::all_of(*password, [](wchar_t c) { return c >= L' ' && c <= L'~'; }));
    }
    return password.has_value();
}

// The text is tried both as a macro's name and as a whole argument.
bool CheckHelperArgument(std::wstring_view text) {
    if (const HelperArgument named{Trim(text), L"Apps1"}; !named.macro.empty()) {
        Require(ParseHelperArgument(FormatHelperArgument(named)) == named);
    }
    const std::optional<HelperArgument> argument = ParseHelperArgument(text);
    if (argument) {
        Require(!argument->macro.empty() && !argument->itemId.empty());
        Require(ReplaceAll(FormatHelperArgument(*argument), L" ", L"") == ReplaceAll(text, L" ", L""));
    }
    return argument.has_value();
}

bool CheckVersion(std::wstring_view text) {
    const std::optional<std::wstring> version = update::ParseVersion(text);
    if (version) {
        // It goes into an address and a file name.
        Require(IsAllDigits(*version));
        Require(NumbersOnly(update::FormatVersion(*version)) == *version);
        Require(update::IsNewerVersion(*version, L"315") == (std::wcstod(version->c_str(), nullptr) > 315));
    }
    Require(update::IsNewerVersion(L"315", text) ==
            (!version || std::wcstod(version->c_str(), nullptr) < 315));
    return version.has_value();
}

std::wstring Scrambled(std::wstring text, std::initializer_list<int> keys) {
    for (const int key : keys) {
        text = std::to_wstring(key) + ScrambleText(text, key);
    }
    return text;
}

}  // namespace

std::vector<Target> TextTargets() {
    return {
        {.name = "keystrokes",
         .seeds = {L"Hello, w\xF6rld~", L"^s%{F4}", L"+(ab^(c{LEFT 3})d)", L"{+}{{}{}}{  2}", L"a\r\nb\tc",
                   L"^(+(%({tab 0})x){\xD83D\xDE00 99990})"},
         .words = {L"^", L"%", L"+", L"(", L")", L"+(", L"()", L"{", L"}", L"~", L" 0}", L" 100000}",
                   L"{F16}"},
         .checkText = CheckKeystrokes},
        {.name = "delay",
         .seeds = {L"00:00:05", L"23:59:59", L"01:120:7", L"12", L"2.5", L"3155695200"},
         .words = {L":", L".", L"99", L"00:", L"-1"},
         .checkText = CheckDelay},
        {.name = "scrambled",
         .seeds = {Scrambled(L"", {1, 2, 3, 4, 5}), Scrambled(L"open s3same}", {8, 8, 8, 8, 8}),
                   Scrambled(L"!|", {7, 1, 6, 1, 2})},
         .words = {L"~", L"}", L"1", L"8", L"9"},
         .checkText = CheckScrambled},
        {.name = "helper-argument",
         .seeds = {L"/Daily-sep-Apps1", L"/ a-sep-b -sep- Apps12 ", L"/x-sep-sep-y"},
         .words = {L"-sep-", L"-sep", L"sep-", L"/"},
         .checkText = CheckHelperArgument},
        {.name = "version",
         .seeds = {L"315", L" 0316\r\n", L"1000"},
         .words = {L".", L"00", L"314", L"<html>"},
         .checkText = CheckVersion},
    };
}

}  // namespace orvelta::fuzz
