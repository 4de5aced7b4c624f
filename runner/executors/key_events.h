#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <vector>

#include "common/base/keystroke_text.h"

// From keystrokes to the presses and releases that produce them on a given keyboard.
namespace orvelta::runner {

// As VkKeyScan: a character's key in the low byte and the Modifiers that it needs in the high one, or -1.
using KeyboardLayout = std::function<SHORT(wchar_t)>;

KEYBDINPUT KeyDown(WORD key);
KEYBDINPUT KeyUp(WORD key);

// Every key that goes down comes up again. Empty when the layout has no key for one of the shortcuts:
// typing the character in its place, or going on without it, could do harm.
std::vector<KEYBDINPUT> ToKeyEvents(std::span<const Keystroke> strokes, const KeyboardLayout& layout);

}  // namespace orvelta::runner
