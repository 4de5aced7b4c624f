#pragma once

#include "tests/support/agent/client.h"
#include "tests/support/window.h"

namespace orvelta::test {

// Counts the WM_HOTKEY messages that the window's thread takes from its queue from now on: the presses that
// Windows has reported to the program as its hot keys, whatever the program then makes of them.
class HotKeyCount {
public:
    explicit HotKeyCount(const Window& window);

    UINT operator[](int id) const;
    UINT Total() const;

private:
    agent::Shared<agent::HotKeyJournal> journal_;
    agent::HookHandle hook_;
};

}  // namespace orvelta::test
