#include "runner/executors/key_events.h"

#include <algorithm>
#include <optional>
#include <string>

namespace orvelta::runner {
namespace {

constexpr char32_t kLastOneUnitCharacter = 0xFFFF;

// Without the flag these would be their twins on the number pad or on the left side.
constexpr WORD kExtendedKeys[] = {VK_INSERT, VK_DELETE,   VK_HOME,    VK_END,    VK_PRIOR,   VK_NEXT,
                                  VK_LEFT,   VK_RIGHT,    VK_UP,      VK_DOWN,   VK_LWIN,    VK_RWIN,
                                  VK_RMENU,  VK_RCONTROL, VK_NUMLOCK, VK_CANCEL, VK_SNAPSHOT};

struct ModifierKey {
    Modifiers modifier;
    WORD key;
};
constexpr ModifierKey kModifierKeys[] = {{kCtrl, VK_CONTROL}, {kAlt, VK_MENU}, {kShift, VK_SHIFT}};

// A key with the modifiers that it needs. Without a key, the character is sent as such.
struct Press {
    WORD key = 0;
    Modifiers modifiers = 0;
    char32_t character = 0;
};

bool IsBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

std::optional<Press> FindKey(char32_t character, const KeyboardLayout& layout) {
    const auto found =
        static_cast<WORD>(character > kLastOneUnitCharacter ? -1 : layout(static_cast<wchar_t>(character)));
    // Higher bits stand for shift states that we have no key for; -1 has them too.
    if (HIBYTE(found) <= (kShift | kCtrl | kAlt)) {
        return Press{LOBYTE(found), HIBYTE(found)};
    }
    // A layout without Latin letters keeps their keys all the same, and Ctrl+C copies there too.
    if (IsBetween(character, U'a', U'z')) {
        return Press{static_cast<WORD>(character - U'a' + U'A')};
    }
    if (IsBetween(character, U'A', U'Z')) {
        return Press{static_cast<WORD>(character), kShift};
    }
    return std::nullopt;
}

char32_t ToCapital(char32_t character) {
    auto unit = static_cast<wchar_t>(character);
    return character <= kLastOneUnitCharacter && CharUpperBuffW(&unit, 1) ? unit : character;
}

std::optional<Press> ChoosePress(const Keystroke& stroke, const KeyboardLayout& layout) {
    if (stroke.key != 0) {
        return Press{stroke.key};
    }
    // Only the real key presses a button or ticks a box.
    if (stroke.character == U' ') {
        return Press{VK_SPACE};
    }
    // Text goes as characters, which no layout, dead key, AltGr, Caps Lock or input method can change.
    if (stroke.modifiers == 0) {
        return Press{.character = stroke.character};
    }
    if (const std::optional<Press> press = FindKey(stroke.character, layout);
        press || (stroke.modifiers & kCtrl)) {
        return press;
    }
    // Without a key, Shift can still make a capital and Alt still pick a menu entry.
    return Press{.character = stroke.modifiers & kShift ? ToCapital(stroke.character) : stroke.character};
}

std::wstring ToUtf16(char32_t character) {
    if (character <= kLastOneUnitCharacter) {
        return {static_cast<wchar_t>(character)};
    }
    const char32_t offset = character - 0x10000;
    return {static_cast<wchar_t>(0xD800 + (offset >> 10)), static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
}

class EventWriter {
public:
    // Presses and releases modifiers until just these are down.
    void Hold(Modifiers wanted) {
        for (const auto& [modifier, key] : kModifierKeys) {
            if ((held_ ^ wanted) & modifier) {
                events_.push_back(wanted & modifier ? KeyDown(key) : KeyUp(key));
            }
        }
        held_ = wanted;
    }

    void Tap(const Press& press) {
        if (press.key != 0) {
            events_.push_back(KeyDown(press.key));
            events_.push_back(KeyUp(press.key));
            return;
        }
        for (const wchar_t unit : ToUtf16(press.character)) {
            events_.push_back({.wScan = unit, .dwFlags = KEYEVENTF_UNICODE});
            events_.push_back({.wScan = unit, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP});
        }
    }

    std::vector<KEYBDINPUT> Take() && { return std::move(events_); }

private:
    std::vector<KEYBDINPUT> events_;
    Modifiers held_ = 0;
};

}  // namespace

KEYBDINPUT KeyDown(WORD key) {
    const bool extended = std::ranges::find(kExtendedKeys, key) != std::end(kExtendedKeys);
    return {.wVk = key,
            .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
            .dwFlags = extended ? DWORD{KEYEVENTF_EXTENDEDKEY} : 0};
}

KEYBDINPUT KeyUp(WORD key) {
    KEYBDINPUT event = KeyDown(key);
    event.dwFlags |= KEYEVENTF_KEYUP;
    return event;
}

std::vector<KEYBDINPUT> ToKeyEvents(std::span<const Keystroke> strokes, const KeyboardLayout& layout) {
    EventWriter writer;
    for (const Keystroke& stroke : strokes) {
        const std::optional<Press> press = ChoosePress(stroke, layout);
        if (!press) {
            return {};
        }
        writer.Hold(stroke.modifiers | press->modifiers);
        for (std::uint32_t done = 0; done < stroke.count; ++done) {
            writer.Tap(*press);
        }
        writer.Hold(stroke.kept);
    }
    return std::move(writer).Take();
}

}  // namespace orvelta::runner
