#include "editor/document/backup/backup.h"

#include "common/system/code_page.h"
#include "common/system/files.h"
#include "editor/document/backup/stored_tree.h"

namespace orvelta::editor {
namespace {

bool Import(const KeyTree& tree, const StoredTree& stored, const RegistryEditor& regedit) {
    return regedit.Import(FormatRegistryExport(tree, stored.Key())) ? stored.Holds(tree)
                                                                    : stored.Replace(tree);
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
    const std::optional<KeyTree> tree = StoredTree(Hive::User, *key).Read();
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
    const StoredTree stored(Hive::User, *key);
    const std::optional<KeyTree> earlier = stored.Read();
    if (!earlier) {
        return RestoreResult::Failed;
    }
    if (stored.Erase() && Import(backup.tree, stored, regedit)) {
        return RestoreResult::Restored;
    }
    return stored.Replace(*earlier) ? RestoreResult::Failed : RestoreResult::Damaged;
}

}  // namespace orvelta::editor
