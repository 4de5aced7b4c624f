#pragma once

#include <optional>
#include <string>

#include "editor/document/backup/backup_file.h"
#include "editor/document/backup/registry_editor.h"

// Between the store and backup files. Where the registry editor cannot be started, these do its work
// themselves.
namespace orvelta::editor {

// Of one macro or, without a name, of all. True only when the file reads back as what the store holds;
// otherwise an existing file stays as it was.
[[nodiscard]] bool WriteBackup(const std::wstring& path, const std::optional<std::wstring>& macro,
                               const RegistryEditor& regedit = {});

[[nodiscard]] std::optional<Backup> ReadBackup(const std::wstring& path);

enum class RestoreResult {
    Restored,
    // The store is as it was.
    Failed,
    // The registry refused even the earlier macros.
    Damaged,
};

// Replaces the backup's key. The registry editor gets a fresh export of the tree, never the user's file.
[[nodiscard]] RestoreResult RestoreBackup(const Backup& backup, const RegistryEditor& regedit = {});

}  // namespace orvelta::editor
