#include "editor/document/macro_files.h"

#include "common/base/paths.h"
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

std::optional<std::wstring> FileOwner(const std::wstring& path) {
    std::optional<std::wstring> name = ReadPointerFile(path);
    if (!name || IsScratchMacro(*name)) {
        return std::nullopt;
    }
    const std::wstring ownPath = StoredMacro(*name).Read(MacroValue::Path);
    const bool livesElsewhere = !EqualsNoCase(ownPath, path) && PointsTo(ownPath, *name);
    return livesElsewhere ? std::nullopt : name;
}

std::optional<std::wstring> MacroReplacedWith(const std::wstring& path) {
    std::optional<std::wstring> owner = FileOwner(path);
    return owner && EqualsNoCase(*owner, MacroNameOfPath(path)) ? owner : std::nullopt;
}

bool IsNameUsed(const std::wstring& name) {
    return IsScratchMacro(name) || StoredMacro(name).Exists();
}

std::wstring NotFoundMessage(std::wstring_view fileName) {
    return Quoted(fileName) + L" was not found!";
}

std::wstring UsedNameMessage(std::wstring_view name) {
    return Concat(name, L" is a name already used by another macro. Please, choose a new name!");
}

std::wstring NotWrittenMessage(std::wstring_view path) {
    return Quoted(path) + L" could not be written! Please, choose another name or folder.";
}

std::optional<std::wstring> RewritePointerFile(const std::wstring& name, const std::wstring& path) {
    if (path.empty()) {
        return L"It has no path.";
    }
    // A relative path would lead elsewhere whenever the current folder has changed.
    if (!IsPointerPath(path) || !EqualsNoCase(path, GetAbsolutePath(path))) {
        return Quoted(path) + L" is not the full path of a macro file.";
    }
    const std::optional<std::wstring> owner = FileOwner(path);
    if (owner && !EqualsNoCase(*owner, name) && StoredMacro(*owner).Exists()) {
        return Quoted(path) + L" is the file of another macro.";
    }
    if (!CreateFolders(GetParentFolder(path)) || !WritePointerFile(path, name)) {
        return Quoted(path) + L" could not be written.";
    }
    return std::nullopt;
}

}  // namespace orvelta::editor
