#pragma once

#include <optional>
#include <string>

#include "common/store/store_keys.h"
#include "editor/document/backup/key_tree.h"
#include "editor/document/backup/registry_editor.h"

// Macros as readers of the store find them while a rewrite is under way: each one whole, as it was or as it
// is being written, and never with the keys that a rewrite stages under.
namespace orvelta::editor {

// The tree of the current user's macro of this name, or of all macros for kAllMacros, below the key that
// KeyOfSubject gives. No result when a part of it cannot be read.
[[nodiscard]] std::optional<KeyTree> ReadWholeMacros(const std::wstring& subject);

// The same of one macro of either hive, below its key.
[[nodiscard]] std::optional<KeyTree> ReadWholeMacro(Hive hive, const std::wstring& name);

// Replaces the macro by the tree, in one rewrite: the old macro stays whole until the new one is, so that
// neither a forced end nor a run meanwhile finds a part of either. An empty tree is a macro that does not
// exist. The registry editor, which reaches the current user's keys only, writes the tree where it is given.
// True when the macro is then read as the tree.
[[nodiscard]] bool WriteWholeMacro(Hive hive, const std::wstring& name, const KeyTree& tree,
                                   const RegistryEditor* regedit = nullptr);

// The same made whole from a backup's tree, in which older backups may hold a rewrite's staged keys.
KeyTree WholeMacrosOfBackup(const std::wstring& subject, const KeyTree& tree);

}  // namespace orvelta::editor
