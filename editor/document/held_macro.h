#pragma once

#include <string>

#include "editor/document/prompts.h"

namespace orvelta::editor {

// What the command that gave up waiting was to do to the macro.
enum class HeldChange { Save, Delete, Replace };

// After a write of the macro that failed: when it gave up waiting for another program's rewrite of the
// macro, tells the user so, and that the change or the macro is still there to try again, and returns true.
// Every command that writes or deletes a macro asks this before it reports a failure of its own.
bool ReportHeldMacro(const std::wstring& name, Prompts& prompts, HeldChange change = HeldChange::Save);

}  // namespace orvelta::editor
