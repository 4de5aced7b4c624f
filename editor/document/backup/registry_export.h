#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/document/backup/key_tree.h"

// The registry editor's file format, for one key of the current user. Nothing here needs Windows.
namespace orvelta::editor {

// FromAnsi, for those who have Windows.
using AnsiDecoder = std::wstring (*)(std::string_view bytes);

// The key's path as the registry editor spells it.
std::wstring FullUserKey(std::wstring_view key);

// Takes any bytes. Empty unless they are a whole export, in UTF-16 or the older ANSI form, that lists this
// key, lists no key outside it, and deletes nothing.
[[nodiscard]] std::optional<KeyTree> ParseRegistryExport(std::string_view bytes, std::wstring_view key,
                                                         AnsiDecoder fromAnsi);

// In UTF-16, and with every value on a line of its own whatever it holds, so that no registry editor can take
// a part of one for a key. Names must be free of control characters, as those of a parsed tree are.
std::string FormatRegistryExport(const KeyTree& tree, std::wstring_view key);

}  // namespace orvelta::editor
