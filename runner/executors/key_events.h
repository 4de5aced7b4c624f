#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <vector>

#include "runner/executors/keystroke_text.h"

// From keystrokes to the presses and releases that produce them on a given keyboard.
namespace orvelta::runner {

struct Keyboard {
    // As VkKeyScan: the key in the low byte and its Modifiers in the high one, or -1.
    std::function<SHORT(wchar_t)> findKey;
    // False when Caps Lock or an input method may make something else of a letter's key.
    bool typesPlainly = true;
};

KEYBDINPUT KeyDown(WORD key);
KEYBDINPUT KeyUp(WORD key);

// Every key that goes down comes up again. Empty when the keyboard has no key for one of the shortcuts:
// typing the character in its place, or going on without it, could do harm.
std::vector<KEYBDINPUT> ToKeyEvents(std::span<const Keystroke> strokes, Keyboard keyboard);

}  // namespace orvelta::runner
