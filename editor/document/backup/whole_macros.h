#pragma once

#include <optional>
#include <string>

#include "editor/document/backup/key_tree.h"

// Macros as readers of the store find them while a rewrite is under way: each one whole, as it was or as it
// is being written, and never with the keys that a rewrite stages under.
namespace orvelta::editor {

// The tree of the current user's macro of this name, or of all macros for kAllMacros, below the key that
// KeyOfSubject gives. No result when a part of it cannot be read.
[[nodiscard]] std::optional<KeyTree> ReadWholeMacros(const std::wstring& subject);

// The same made whole from a backup's tree, in which older backups may hold a rewrite's staged keys.
KeyTree WholeMacrosOfBackup(const std::wstring& subject, const KeyTree& tree);

}  // namespace orvelta::editor
