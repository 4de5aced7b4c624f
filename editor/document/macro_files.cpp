#include "editor/document/macro_files.h"

#include <algorithm>

#include "common/base/paths.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/file_identity.h"
#include "common/system/files.h"
#include "common/system/own_files.h"
#include "common/system/system_paths.h"

namespace orvelta::editor {
namespace {

// A drive letter, then names that each stand for a file or folder of their own.
bool IsPathOnDrive(std::wstring_view path) {
    if (path.size() < 4 || path.substr(1, 2) != LR"(:\)") {
        return false;
    }
    const wchar_t drive = path[0];
    return ((drive >= L'A' && drive <= L'Z') || (drive >= L'a' && drive <= L'z')) &&
           std::ranges::all_of(Split(path.substr(3), L"\\"), IsPlainFileName);
}

}  // namespace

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
    const bool livesElsewhere = !IsSameFile(ownPath, path) && PointsTo(ownPath, *name);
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
    return Concat(Quoted(path), L" could not be written! ", kChooseAnother);
}

std::optional<std::wstring> CheckFileOfOtherMacro(const std::wstring& name, const std::wstring& path) {
    const auto isScratchPlace = [&](const std::wstring& place) { return IsSameFile(place, path); };
    const bool scratchFile =
        !IsScratchMacro(name) &&
        std::ranges::any_of(PlacesOfOwnFile(MacroCaption(kScratchMacro)), isScratchPlace);
    const std::optional<std::wstring> owner = FileOwner(path);
    if (scratchFile || (owner && !EqualsNoCase(*owner, name) && StoredMacro(*owner).Exists())) {
        return Quoted(path) + L" is the file of another macro.";
    }
    return std::nullopt;
}

std::optional<std::wstring> CheckPointerPlace(const std::wstring& name, const std::wstring& path) {
    if (path.empty()) {
        return L"It has no path.";
    }
    // Writing there would reach out to another computer, or to a device.
    if (path.starts_with(LR"(\\)")) {
        return Quoted(path) + L" is a network or device path.";
    }
    // A relative path would lead elsewhere whenever the current folder has changed, and a stream or a device
    // name is no file of its own.
    if (!IsPointerPath(path) || !IsPathOnDrive(path) || !EqualsNoCase(path, GetAbsolutePath(path))) {
        return Quoted(path) + L" is not the full path of a macro file.";
    }
    // Nothing may go on starting a macro without the editor showing it.
    if (IsStartupFolder(GetParentFolder(path))) {
        return Quoted(path) +
               L" is in a Startup folder, from which Windows would run the macro at every logon.";
    }
    return CheckFileOfOtherMacro(name, path);
}

std::optional<std::wstring> RewritePointerFile(const std::wstring& name, const std::wstring& path) {
    if (std::optional<std::wstring> refusal = CheckPointerPlace(name, path)) {
        return refusal;
    }
    if (!CreateFolders(GetParentFolder(path)) || !WritePointerFile(path, name)) {
        return Quoted(path) + L" could not be written.";
    }
    return std::nullopt;
}

}  // namespace orvelta::editor
