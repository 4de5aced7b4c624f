#pragma once

#include <optional>
#include <string>

#include "common/store/store_keys.h"
#include "editor/document/backup/key_tree.h"

namespace orvelta::editor {

// A key of the store, read and written as a whole. The object holds only its path.
class StoredTree {
public:
    StoredTree(Hive hive, std::wstring key);

    const std::wstring& Key() const { return key_; }

    // No result when any part of it cannot be read.
    [[nodiscard]] std::optional<KeyTree> Read() const;
    bool Holds(const KeyTree& tree) const;
    // Of the key itself, without its sub keys.
    [[nodiscard]] std::optional<std::vector<TreeValue>> ReadRootValues() const;

    [[nodiscard]] bool Erase() const;

    // Writes as much as the registry accepts, and tells whether the key then holds this tree and nothing
    // else.
    [[nodiscard]] bool Replace(const KeyTree& tree) const;

    // Of the key itself, leaving its sub keys: deletes every value that these lack, and writes these.
    [[nodiscard]] bool ReplaceRootValues(const std::vector<TreeValue>& values) const;

private:
    HKEY root_;
    std::wstring key_;
};

}  // namespace orvelta::editor
