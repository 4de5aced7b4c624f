#include "editor/document/manager_commands.h"

#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "editor/document/macro_files.h"

namespace orvelta::editor {

std::vector<ManagedMacro> ListManagedMacros(const MacroHost& host) {
    std::vector<ManagedMacro> macros;
    for (const std::wstring& name : ListMacroNames()) {
        if (!IsScratchMacro(name) || !IsScratchMacro(host.MacroName())) {
            const std::wstring path = StoredMacro(name).Read(MacroValue::Path);
            macros.push_back({name, path, IsPointerPath(path) && FileExists(path)});
        }
    }
    return macros;
}

bool OpenManagedMacro(const ManagedMacro& macro, MacroHost& host, Prompts& prompts) {
    if (!StoredMacro(macro.name).Exists()) {
        prompts.Inform(NotFoundMessage(MacroCaption(macro.name)));
        return false;
    }
    host.HandOverMacro(macro.name, macro.path);
    return true;
}

bool RepairMacro(const ManagedMacro& macro, Prompts& prompts) {
    if (!prompts.Ask(Concat(L"Repair ", MacroCaption(macro.name), L'?'))) {
        return false;
    }
    const std::optional<std::wstring> problem =
        StoredMacro(macro.name).Exists() ? RewritePointerFile(macro.name, macro.path) : kDeletedMeanwhile;
    if (problem) {
        prompts.ReportFailure(Concat(MacroCaption(macro.name), L" cannot be repaired. ", *problem));
        return false;
    }
    prompts.Inform(macro.name + L" repaired!");
    return true;
}

}  // namespace orvelta::editor
