#pragma once

#include <string>

#include "editor/document/macro_host.h"
#include "editor/document/prompts.h"
#include "editor/document/schedule/schedule_ending.h"

// A macro whose job cannot be removed is not erased: it would go on running from its machine-wide copy, with
// nothing left in the editor to show that or to stop it.
namespace orvelta::editor {

// For callers that must know before they change anything. Tells the user why not.
[[nodiscard]] bool CheckErasable(const std::wstring& name, Prompts& prompts);

// What starts a macro by itself, as its values say.
struct AutomaticStarts {
    bool scheduled = false;
    bool atLogon = false;
};

AutomaticStarts FindAutomaticStarts(const std::wstring& name);

// Removes what starts the macro by itself: its schedule and its logon value. The second form removes what was
// found earlier, for a caller that has meanwhile replaced the macro's values.
[[nodiscard]] bool RemoveAutomaticStarts(const std::wstring& name, JobFile job = JobFile::Delete);
[[nodiscard]] bool RemoveAutomaticStarts(const std::wstring& name, AutomaticStarts starts,
                                         JobFile job = JobFile::Delete);

// The same, and then the macro from the store, once no other program's rewrite holds it up. Nothing goes
// when that does not end.
[[nodiscard]] bool EraseMacro(const std::wstring& name, JobFile job = JobFile::Delete);

// The same, and the pointer file too if it is this macro's.
[[nodiscard]] bool EraseMacroAndFile(const std::wstring& name, const std::wstring& path,
                                     JobFile job = JobFile::Delete);

// The same as a command: asks first, and tells the host or the user how it went.
void AskAndDeleteMacro(const std::wstring& name, const std::wstring& path, JobFile job, MacroHost& host,
                       Prompts& prompts);

}  // namespace orvelta::editor
