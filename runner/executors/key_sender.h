#pragma once

#include <span>
#include <string_view>

#include "runner/executors/key_events.h"

// Synthetic keyboard input for the window that has the focus. Modifiers that the user still holds, from the
// hot key that started the macro, are released first. Both routines return when the window has taken the
// keys, unless it hangs.
namespace orvelta::runner {

// Sends nothing at all for a malformed text.
void SendKeystrokeText(std::wstring_view text);

// Every key that goes down must come up again.
void SendKeyEvents(std::span<const KEYBDINPUT> events);

}  // namespace orvelta::runner
