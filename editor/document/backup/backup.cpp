#include "editor/document/backup/backup.h"

#include <algorithm>
#include <functional>

#include "common/store/key_names.h"
#include "common/store/rewrite_mark.h"
#include "common/store/stored_macro.h"
#include "common/system/code_page.h"
#include "common/system/files.h"
#include "editor/document/backup/stored_tree.h"
#include "editor/document/backup/whole_macros.h"

namespace orvelta::editor {
namespace {

bool IsStored(const std::wstring& subject, const KeyTree& tree) {
    const std::optional<KeyTree> stored = ReadWholeMacros(subject);
    return stored && HoldsExactly(*stored, tree);
}

// Writes one macro's tree; an empty tree is a macro that does not exist.
using MacroWriter = std::function<bool(const std::wstring& name, const KeyTree& tree)>;

// Macro by macro, so that each is whole whenever this is cut off.
bool ReplaceAllMacros(const KeyTree& tree, const MacroWriter& write) {
    const SplitKeyTree split = SplitAtRoot(tree);
    const auto inTree = [&](const std::wstring& name) {
        return std::ranges::any_of(split.branches,
                                   [&](const auto& branch) { return EqualsNoCase(branch.first, name); });
    };
    return std::ranges::all_of(split.branches,
                               [&](const auto& branch) { return write(branch.first, branch.second); }) &&
           std::ranges::all_of(ListMacroNames(),
                               [&](const std::wstring& name) { return inTree(name) || write(name, {}); }) &&
           StoredTree(Hive::User, kMacrosKey).ReplaceRootValues(split.rootValues) &&
           IsStored(kAllMacros, tree);
}

bool Replace(const Backup& backup, const KeyTree& tree, const MacroWriter& write) {
    return backup.subject == kAllMacros ? ReplaceAllMacros(tree, write) : write(backup.subject, tree);
}

}  // namespace

bool WriteBackup(const std::wstring& path, const std::optional<std::wstring>& macro,
                 const RegistryEditor& regedit) {
    const std::wstring subject = macro.value_or(kAllMacros);
    const std::optional<std::string> lastLine = ToAnsi(subject);
    const std::optional<std::wstring> key = KeyOfSubject(subject);
    // The backup of a macro with that very name would be restored in place of all macros.
    if (!lastLine || !key || macro == kAllMacros) {
        return false;
    }
    const std::optional<KeyTree> tree = ReadWholeMacros(subject);
    if (!tree) {
        return false;
    }
    const auto isComplete = [&](std::string_view bytes) {
        const std::optional<Backup> readBack = ParseBackupFile(bytes, FromAnsi);
        return readBack && HoldsExactly(readBack->tree, *tree);
    };

    std::string bytes = FormatBackupFile(regedit.Export(*key).value_or(""), *lastLine);
    if (!isComplete(bytes)) {
        // Registry editors also mangle line breaks, and texts that are stored without a NUL.
        bytes = FormatBackupFile(FormatRegistryExport(*tree, *key), *lastLine);
        if (!isComplete(bytes)) {
            return false;
        }
    }
    return WriteFileBytes(path, bytes);
}

std::optional<Backup> ReadBackup(const std::wstring& path) {
    return ParseBackupFile(ReadFileBytes(path).value_or(""), FromAnsi);
}

RestoreResult RestoreBackup(const Backup& backup, const RegistryEditor& regedit) {
    const std::optional<std::wstring> key = KeyOfSubject(backup.subject);
    if (!key) {
        return RestoreResult::Failed;
    }
    const std::optional<KeyTree> earlier = ReadWholeMacros(backup.subject);
    if (!earlier) {
        return RestoreResult::Failed;
    }
    const auto restore = [&](const std::wstring& name, const KeyTree& tree) {
        return WriteWholeMacro(Hive::User, name, tree, &regedit);
    };
    if (Replace(backup, WholeMacrosOfBackup(backup.subject, backup.tree), restore)) {
        return RestoreResult::Restored;
    }
    // A macro that is still as it was stays untouched: another program's rewrite of it, which a write would
    // wait for in vain, may be what the restore failed on.
    const auto putBack = [&](const std::wstring& name, const KeyTree& tree) {
        return IsStored(name, tree) || WriteWholeMacro(Hive::User, name, tree);
    };
    return IsStored(backup.subject, *earlier) || Replace(backup, *earlier, putBack) ? RestoreResult::Failed
                                                                                    : RestoreResult::Damaged;
}

}  // namespace orvelta::editor
