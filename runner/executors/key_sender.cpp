#include "runner/executors/key_sender.h"

#include <vector>

namespace orvelta::runner {
namespace {

constexpr UINT kPatienceMilliseconds = 5000;

constexpr WORD kModifierKeys[] = {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL,
                                  VK_LMENU,  VK_RMENU,  VK_LWIN,     VK_RWIN};

// Each program has a layout of its own. That of a console cannot be asked for.
KeyboardLayout ForegroundLayout() {
    HKL theirs = GetKeyboardLayout(GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    HKL layout = theirs ? theirs : GetKeyboardLayout(0);
    return [layout](wchar_t character) { return VkKeyScanExW(character, layout); };
}

// Windows lets no other input come between the events of one call.
bool Inject(std::span<const KEYBDINPUT> events) {
    std::vector<INPUT> inputs(events.size(), INPUT{.type = INPUT_KEYBOARD});
    for (size_t index = 0; index < events.size(); ++index) {
        inputs[index].ki = events[index];
    }
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

void ReleaseModifiers() {
    for (const WORD key : kModifierKeys) {
        if (GetAsyncKeyState(key) < 0) {
            const KEYBDINPUT release = KeyUp(key);
            Inject({&release, 1});
        }
    }
}

// The events up to the first moment at which no key is down.
std::span<const KEYBDINPUT> FirstChord(std::span<const KEYBDINPUT> events) {
    int down = 0;
    size_t length = 0;
    do {
        down += events[length++].dwFlags & KEYEVENTF_KEYUP ? -1 : 1;
    } while (down > 0 && length < events.size());
    return events.first(length);
}

// Nothing tells when a program has worked off its input. But it answers a sent message only as it asks for
// its next one, so each answer lets one message of its queue through, and an event makes at most two.
// False when the program does not answer.
bool WaitUntilTaken(size_t eventCount) {
    for (size_t answers = 0; answers < 2 * eventCount; ++answers) {
        HWND window = GetForegroundWindow();
        if (window &&
            !SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatienceMilliseconds, nullptr) &&
            IsWindow(window)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void SendKeystrokeText(std::wstring_view text) {
    if (const std::optional<std::vector<Keystroke>> strokes = ParseKeystrokeText(text)) {
        SendKeyEvents(ToKeyEvents(*strokes, ForegroundLayout()));
    }
}

// Chord by chord, so that no key stays down should the runner be ended on the way.
void SendKeyEvents(std::span<const KEYBDINPUT> events) {
    if (!events.empty()) {
        ReleaseModifiers();
    }
    bool answering = true;
    while (!events.empty()) {
        const std::span<const KEYBDINPUT> chord = FirstChord(events);
        if (!Inject(chord)) {
            ReleaseModifiers();
            return;
        }
        answering = answering && WaitUntilTaken(chord.size());
        events = events.subspan(chord.size());
    }
}

}  // namespace orvelta::runner
