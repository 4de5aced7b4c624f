#include "common/base/keystroke_text.h"

#include <utility>

#include "common/base/text.h"

namespace orvelta {
namespace {

constexpr std::uint8_t kTabKey = 0x09;
constexpr std::uint8_t kEnterKey = 0x0D;

struct NamedKey {
    std::wstring_view name;
    std::uint8_t key;
};
constexpr NamedKey kNamedKeys[] = {
    {L"BACKSPACE", 0x08}, {L"BS", 0x08},         {L"BKSP", 0x08},   {L"BREAK", 0x03},  {L"CAPSLOCK", 0x14},
    {L"DELETE", 0x2E},    {L"DEL", 0x2E},        {L"DOWN", 0x28},   {L"END", 0x23},    {L"ENTER", kEnterKey},
    {L"ESC", 0x1B},       {L"HELP", 0x2F},       {L"HOME", 0x24},   {L"INSERT", 0x2D}, {L"INS", 0x2D},
    {L"LEFT", 0x25},      {L"NUMLOCK", 0x90},    {L"PGDN", 0x22},   {L"PGUP", 0x21},   {L"PRTSC", 0x2C},
    {L"RIGHT", 0x27},     {L"SCROLLLOCK", 0x91}, {L"TAB", kTabKey}, {L"UP", 0x26},     {L"F1", 0x70},
    {L"F2", 0x71},        {L"F3", 0x72},         {L"F4", 0x73},     {L"F5", 0x74},     {L"F6", 0x75},
    {L"F7", 0x76},        {L"F8", 0x77},         {L"F9", 0x78},     {L"F10", 0x79},    {L"F11", 0x7A},
    {L"F12", 0x7B},       {L"F13", 0x7C},        {L"F14", 0x7D},    {L"F15", 0x7E},    {L"F16", 0x7F},
};

// Takes one character off the front, two units for a surrogate pair. Empty for what is no character.
std::optional<char32_t> TakeCharacter(std::wstring_view& text) {
    const auto take = [&text] {
        const char32_t unit = text.empty() ? 0 : static_cast<char32_t>(text.front());
        text.remove_prefix(text.empty() ? 0 : 1);
        return unit;
    };
    const char32_t first = take();
    if (first == 0 || first > 0x10FFFF) {
        return std::nullopt;
    }
    if (first < 0xD800 || first > 0xDFFF) {
        return first;
    }
    const char32_t second = take();
    if (first > 0xDBFF || second < 0xDC00 || second > 0xDFFF) {
        return std::nullopt;
    }
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// A key's name in any letter case, or one character.
std::optional<Keystroke> ParseKeyName(std::wstring_view name) {
    for (const NamedKey& named : kNamedKeys) {
        if (EqualsNoCase(named.name, name)) {
            return Keystroke{.key = named.key};
        }
    }
    const std::optional<char32_t> character = TakeCharacter(name);
    if (!character || !name.empty()) {
        return std::nullopt;
    }
    return Keystroke{.character = *character};
}

using Mistake = KeystrokeMistake::Kind;

class Parser {
public:
    explicit Parser(std::wstring_view text) : rest_(text) {}

    KeystrokeReading Parse() && {
        while (!rest_.empty()) {
            if (!ReadToken()) {
                break;
            }
        }
        if (!mistake_ && pending_ != 0) {
            Fail(Mistake::LoneModifier, {&lastModifier_, 1});
        }
        if (!mistake_ && !groups_.empty()) {
            Fail(Mistake::UnclosedGroup);
        }
        if (mistake_) {
            strokes_.clear();
        }
        return {std::move(strokes_), std::move(mistake_)};
    }

private:
    bool ReadToken() {
        const std::optional<char32_t> character = TakeCharacter(rest_);
        if (!character) {
            return Fail(Mistake::NotACharacter);
        }
        switch (*character) {
            case U'+':
                return AddModifier(kShift, L'+');
            case U'^':
                return AddModifier(kCtrl, L'^');
            case U'%':
                return AddModifier(kAlt, L'%');
            case U'(':
                return OpenGroup();
            case U')':
                return CloseGroup();
            case U'{':
                return ReadBraced();
            case U'}':
                return Fail(Mistake::UnopenedBrace);
            case U'\r':
                return rest_.starts_with(L'\n') || Add({.key = kEnterKey});
            case U'\n':
            case U'~':
                return Add({.key = kEnterKey});
            case U'\t':
                return Add({.key = kTabKey});
            default:
                return Add({.character = *character});
        }
    }

    bool AddModifier(Modifiers modifier, wchar_t sign) {
        pending_ |= modifier;
        lastModifier_ = sign;
        return true;
    }

    bool OpenGroup() {
        groups_.push_back(Held() | std::exchange(pending_, 0));
        return groups_.size() <= kDeepestGroup || Fail(Mistake::TooDeep);
    }

    bool CloseGroup() {
        if (groups_.empty()) {
            return Fail(Mistake::UnopenedGroup);
        }
        if (pending_ != 0) {
            return Fail(Mistake::LoneModifier, {&lastModifier_, 1});
        }
        groups_.pop_back();
        if (!strokes_.empty()) {
            strokes_.back().kept &= Held();
        }
        return true;
    }

    // The search starts at the second character because the first may be a brace itself. What stands
    // between the braces is a key's name or one character, perhaps with a count after a blank.
    bool ReadBraced() {
        const size_t end = rest_.find(L'}', 1);
        if (end == rest_.npos) {
            return Fail(Mistake::UnclosedBrace);
        }
        const std::wstring_view content = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);

        const size_t blank = content.find(L' ', 1);
        std::optional<Keystroke> stroke = ParseKeyName(content.substr(0, blank));
        if (!stroke) {
            return Fail(Mistake::UnknownKey, content.substr(0, blank));
        }
        if (blank != content.npos) {
            const std::optional<std::int64_t> count = ParseNumber(content.substr(blank));
            if (!count || *count < 0) {
                return Fail(Mistake::BadCount, content);
            }
            if (*count > kMostKeyPresses) {
                return Fail(Mistake::TooManyPresses);
            }
            stroke->count = static_cast<std::uint32_t>(*count);
        }
        return Add(*stroke);
    }

    bool Add(Keystroke stroke) {
        stroke.kept = Held();
        stroke.modifiers = Held() | std::exchange(pending_, 0);
        if (stroke.count > 0) {
            strokes_.push_back(stroke);
        }
        presses_ += stroke.count;
        return presses_ <= kMostKeyPresses || Fail(Mistake::TooManyPresses);
    }

    bool Fail(Mistake kind, std::wstring_view text = {}) {
        mistake_ = KeystrokeMistake{kind, std::wstring(text)};
        return false;
    }

    Modifiers Held() const { return groups_.empty() ? 0 : groups_.back(); }

    std::wstring_view rest_;
    std::vector<Keystroke> strokes_;
    // For each open group, all that is held inside it.
    std::vector<Modifiers> groups_;
    // Read, but not yet applied to a key or a group.
    Modifiers pending_ = 0;
    wchar_t lastModifier_ = 0;
    std::uint32_t presses_ = 0;
    std::optional<KeystrokeMistake> mistake_;
};

}  // namespace

KeystrokeReading ReadKeystrokeText(std::wstring_view text) {
    return Parser(text).Parse();
}

std::optional<std::vector<Keystroke>> ParseKeystrokeText(std::wstring_view text) {
    KeystrokeReading reading = ReadKeystrokeText(text);
    if (reading.mistake) {
        return std::nullopt;
    }
    return std::move(reading.strokes);
}

}  // namespace orvelta
