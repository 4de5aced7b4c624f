#pragma once

#include <string>
#include <variant>

#include "common/store/macro_item.h"

namespace orvelta {

// A document, a folder or a program that the shell opens, as a double click would.
struct ShellLaunch {
    std::wstring file;  // In quotes, so that the shell reads a path with blanks whole.
    std::wstring parameters;
    std::wstring folder;
};

// A program that is created as a process, in `folder` (empty for our own current one).
struct ProcessLaunch {
    std::wstring program;
    std::wstring commandLine;
    std::wstring folder;
};

using Launch = std::variant<std::monostate, ShellLaunch, ProcessLaunch>;

// How the runner hands a "Start", "Main" or "DOS" item to Windows; nothing for other kinds. The editors hold
// an item to the limits of the same request, so that whatever they store can start.
Launch LaunchOf(const MacroItem& item);

// A waited program is started as a process, and the runner waits for its end.
bool WaitsForProgram(const MacroItem& item);

}  // namespace orvelta
