#pragma once

#include <string>

#include "editor/document/prompts.h"

namespace orvelta::editor {

// After a write of the macro that failed: when it gave up waiting for another program's rewrite of the
// macro, tells the user so, and that the change is still there to save again, and returns true. Every command
// that writes a macro asks this before it reports a failure of its own.
bool ReportHeldMacro(const std::wstring& name, Prompts& prompts);

}  // namespace orvelta::editor
