#pragma once

// Everything for testing a program from outside, as a user would work it:
//
//     Program editor(Installed(L"Orvelta.exe"));
//     const Window main = WaitForWindowStarting(L"Orvelta");
//     ChooseMenu(main, {L"Tools", L"Options"});
//     const Window options = WaitForWindow(L"Options");
//     Button(options, L"Show grid lines").SetChecked(true);
//     Press(VK_RETURN);
//     options.WaitUntilGone();
//
// Whatever finds something waits for it, and ends the test with an exception when it does not come. Whatever
// acts returns once the program has handled the action or is showing a modal window because of it.

#include "tests/support/bars.h"
#include "tests/support/button_log.h"
#include "tests/support/controls.h"
#include "tests/support/dialogs.h"
#include "tests/support/folders.h"
#include "tests/support/hot_keys.h"
#include "tests/support/input.h"
#include "tests/support/lists.h"
#include "tests/support/menus.h"
#include "tests/support/probe.h"
#include "tests/support/program.h"
#include "tests/support/screenshot.h"
#include "tests/support/servers.h"
#include "tests/support/tray.h"
#include "tests/support/wait.h"
#include "tests/support/window.h"
