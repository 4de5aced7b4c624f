#include "editor/document/macro_files.h"

#include <tuple>

#include "common/base/paths.h"
#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"

namespace orvelta::editor {

bool IsScratchMacro(std::wstring_view name) {
    return EqualsNoCase(name, kScratchMacro);
}

std::wstring MacroNameOfPath(std::wstring_view path) {
    return CutString(GetFileName(path), 0, std::wstring_view(kPointerExtension).size());
}

bool PointsTo(const std::wstring& path, std::wstring_view name) {
    const std::optional<std::wstring> held = ReadPointerFile(path);
    return held && EqualsNoCase(*held, name);
}

std::optional<std::wstring> MacroReplacedWith(const std::wstring& path) {
    std::optional<std::wstring> name = ReadPointerFile(path);
    if (!name || IsScratchMacro(*name)) {
        return std::nullopt;
    }
    const std::wstring ownPath = StoredMacro(*name).Read(MacroValue::Path);
    const bool livesElsewhere = !EqualsNoCase(ownPath, path) && PointsTo(ownPath, *name);
    return livesElsewhere ? std::nullopt : name;
}

bool IsNameUsed(const std::wstring& name) {
    return IsScratchMacro(name) || StoredMacro(name).Exists();
}

std::wstring UsedNameMessage(std::wstring_view name) {
    return Concat(name, L" is a name already used by another macro. Please, choose a new name!");
}

std::wstring NotWrittenMessage(std::wstring_view path) {
    return Quoted(path) + L" could not be written! Please, choose another name or folder.";
}

void EraseMacro(const std::wstring& name) {
    const StoredMacro macro(name);
    if (macro.Read(MacroValue::Scheduled) == keyword::kYes) {
        std::ignore = DeleteMachineCopy(name);
        std::ignore = RemoveFile(GetJobFilePath(name));
    }
    if (macro.ReadFlag(MacroValue::Start)) {
        std::ignore = DeleteMacroLogonValue(name);
    }
    std::ignore = macro.Erase();
}

void EraseMacroAndFile(const std::wstring& name, const std::wstring& path) {
    if (PointsTo(path, name)) {
        std::ignore = DeletePointerFile(path);
    }
    EraseMacro(name);
}

}  // namespace orvelta::editor
