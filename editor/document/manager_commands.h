#pragma once

#include <string>
#include <vector>

#include "editor/document/macro_host.h"
#include "editor/document/prompts.h"

// What the manager does with macros that need not be open.
namespace orvelta::editor {

struct ManagedMacro {
    std::wstring name;
    std::wstring path;
    // Whether there is a macro file at the path: a device is none, whatever its name ends in.
    bool valid = false;

    bool operator==(const ManagedMacro&) const = default;
};

// In the store's order. The scratch macro is left out while it is current: it has been given up by then.
std::vector<ManagedMacro> ListManagedMacros(const MacroHost& host);

// Both refuse a macro that another window has deleted since the store was read.
[[nodiscard]] bool OpenManagedMacro(const ManagedMacro& macro, MacroHost& host, Prompts& prompts);
// Asks first.
[[nodiscard]] bool RepairMacro(const ManagedMacro& macro, Prompts& prompts);

}  // namespace orvelta::editor
