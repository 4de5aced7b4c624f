#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/document/backup/registry_export.h"

// A ".ovq" file: a registry export, then in the ANSI code page a line break and a last line that says what
// was exported. Nothing here needs Windows.
namespace orvelta::editor {

// The last line of a backup of all macros; otherwise it is the name of the one macro.
inline constexpr wchar_t kAllMacros[] = L"ballmacrosidall4412";

struct Backup {
    // A macro's name, or kAllMacros.
    std::wstring subject;
    KeyTree tree;

    bool operator==(const Backup&) const = default;
};

// The current user's key that such a backup holds; empty for a name that is not usable.
[[nodiscard]] std::optional<std::wstring> KeyOfSubject(std::wstring_view subject);

// Takes any bytes. Empty unless ParseRegistryExport accepts them for the key that the last line names.
[[nodiscard]] std::optional<Backup> ParseBackupFile(std::string_view bytes, AnsiDecoder fromAnsi);

std::string FormatBackupFile(std::string_view exportBytes, std::string_view ansiSubject);

}  // namespace orvelta::editor
