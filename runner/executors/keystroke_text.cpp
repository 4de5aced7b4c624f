#include "runner/executors/keystroke_text.h"

#include <utility>

#include "common/base/text.h"

namespace orvelta::runner {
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

// What stands between braces. Its first character belongs to the name even when it is a blank.
std::optional<Keystroke> ParseBraced(std::wstring_view content) {
    const size_t blank = content.find(L' ', 1);
    std::optional<Keystroke> stroke = ParseKeyName(content.substr(0, blank));
    if (stroke && blank != content.npos) {
        const std::int64_t count = ParseNumber(content.substr(blank)).value_or(-1);
        if (count < 0 || count > kMostKeyPresses) {
            return std::nullopt;
        }
        stroke->count = static_cast<std::uint32_t>(count);
    }
    return stroke;
}

class Parser {
public:
    explicit Parser(std::wstring_view text) : rest_(text) {}

    std::optional<std::vector<Keystroke>> Parse() && {
        while (!rest_.empty()) {
            if (!ReadToken()) {
                return std::nullopt;
            }
        }
        if (pending_ != 0 || !groups_.empty()) {
            return std::nullopt;
        }
        return std::move(strokes_);
    }

private:
    bool ReadToken() {
        const std::optional<char32_t> character = TakeCharacter(rest_);
        if (!character) {
            return false;
        }
        switch (*character) {
            case U'+':
                return AddModifier(kShift);
            case U'^':
                return AddModifier(kCtrl);
            case U'%':
                return AddModifier(kAlt);
            case U'(':
                return OpenGroup();
            case U')':
                return CloseGroup();
            case U'{':
                return ReadBraced();
            case U'}':
                return false;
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

    bool AddModifier(Modifiers modifier) {
        pending_ |= modifier;
        return true;
    }

    bool OpenGroup() {
        groups_.push_back(Held() | std::exchange(pending_, 0));
        return groups_.size() <= kDeepestGroup;
    }

    bool CloseGroup() {
        if (groups_.empty() || pending_ != 0) {
            return false;
        }
        groups_.pop_back();
        if (!strokes_.empty()) {
            strokes_.back().kept &= Held();
        }
        return true;
    }

    // The search starts at the second character because the first may be a brace itself.
    bool ReadBraced() {
        const size_t end = rest_.find(L'}', 1);
        if (end == rest_.npos) {
            return false;
        }
        const std::optional<Keystroke> stroke = ParseBraced(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return stroke && Add(*stroke);
    }

    bool Add(Keystroke stroke) {
        stroke.kept = Held();
        stroke.modifiers = Held() | std::exchange(pending_, 0);
        if (stroke.count > 0) {
            strokes_.push_back(stroke);
        }
        presses_ += stroke.count;
        return presses_ <= kMostKeyPresses;
    }

    Modifiers Held() const { return groups_.empty() ? 0 : groups_.back(); }

    std::wstring_view rest_;
    std::vector<Keystroke> strokes_;
    // For each open group, all that is held inside it.
    std::vector<Modifiers> groups_;
    // Read, but not yet applied to a key or a group.
    Modifiers pending_ = 0;
    std::uint32_t presses_ = 0;
};

}  // namespace

std::optional<std::vector<Keystroke>> ParseKeystrokeText(std::wstring_view text) {
    return Parser(text).Parse();
}

}  // namespace orvelta::runner
