#include "editor/document/backup/backup_file.h"

#include <utility>

#include "common/store/key_names.h"

namespace orvelta::editor {
namespace {

constexpr std::string_view kAnsiLineBreak = "\r\n";

}  // namespace

std::optional<std::wstring> KeyOfSubject(std::wstring_view subject) {
    return subject == kAllMacros ? kMacrosKey : NamedKey(kMacrosKey, subject);
}

std::optional<Backup> ParseBackupFile(std::string_view bytes, AnsiDecoder fromAnsi) {
    const size_t exportSize = bytes.rfind(kAnsiLineBreak);
    if (exportSize == bytes.npos) {
        return std::nullopt;
    }
    std::wstring subject = fromAnsi(bytes.substr(exportSize + kAnsiLineBreak.size()));
    const std::optional<std::wstring> key = KeyOfSubject(subject);
    std::optional<KeyTree> tree =
        key ? ParseRegistryExport(bytes.substr(0, exportSize), *key, fromAnsi) : std::nullopt;
    if (!tree) {
        return std::nullopt;
    }
    return Backup{std::move(subject), std::move(*tree)};
}

std::string FormatBackupFile(std::string_view exportBytes, std::string_view ansiSubject) {
    return std::string(exportBytes).append(kAnsiLineBreak).append(ansiSubject);
}

}  // namespace orvelta::editor
