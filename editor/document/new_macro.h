#pragma once

#include <optional>
#include <string>

#include "common/store/stored_macro.h"
#include "editor/document/macro_host.h"
#include "editor/document/prompts.h"

// A new macro is named after its pointer file. Over the file of the macro of that name, it replaces that
// macro; the file of any other macro it does not take, and over a file that is nobody's it replaces none.
namespace orvelta::editor {

// Asks until the user chooses a path that a new macro can have, or cancels. Nothing is written yet.
[[nodiscard]] std::optional<std::wstring> AskForNewMacroFile(Prompts& prompts);

// Writes a whole macro with its pointer file and opens it. After a failure the user has been told, and an
// older file and its macro are as they were.
[[nodiscard]] bool CreateWholeMacro(const std::wstring& path, const MacroContent& content, MacroHost& host,
                                    Prompts& prompts);

}  // namespace orvelta::editor
