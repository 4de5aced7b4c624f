#include "tests/fuzz/backup_check.h"

#include <algorithm>

#include "common/base/text.h"
#include "editor/document/backup/backup_file.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

using namespace editor;

constexpr std::string_view kByteOrderMark = "\xFF\xFE";

// Spelled out here, so that a fault in the reader's idea of the key cannot hide itself.
std::wstring RootOf(const std::wstring& subject) {
    const std::wstring macros = LR"(HKEY_CURRENT_USER\Software\Orvelta\Macros\)";
    Require(!subject.empty() && subject.find(L'\\') == subject.npos);
    return ToLower(subject == kAllMacros ? macros : Concat(macros, subject, L'\\'));
}

void RequireKeyInside(std::wstring_view line, const std::wstring& root) {
    TextList steps = Split(CutString(line, 1, 1), L"\\");
    std::erase(steps, L"");
    Require(line.ends_with(L']') && ToLower(Join(steps, L"\\") + L'\\').starts_with(root));
}

// The file lists no key outside the root and deletes nothing. A line within quotes is part of a value.
void RequireHarmlessFile(std::wstring_view text, const std::wstring& root) {
    bool quoted = false;
    for (const std::wstring& line : Split(text, kLineBreak)) {
        if (!quoted && line.starts_with(L'[')) {
            RequireKeyInside(line, root);
            continue;
        }
        for (size_t at = 0; at < line.size(); at += line[at] == L'\\' ? 2 : 1) {
            quoted = quoted != (line[at] == L'"');
        }
        Require(quoted || !line.ends_with(L"=-"));
    }
}

// What a restore hands to the registry editor has to be harmless even to one that reads line by line.
void RequireHarmlessImport(std::wstring_view text, const std::wstring& root) {
    for (const std::wstring& line : Split(text, kLineBreak)) {
        Require(std::ranges::none_of(line, [](wchar_t c) { return c < L' '; }));
        Require(!line.ends_with(L'\\') && !line.ends_with(L"=-"));
        if (Trim(line).starts_with(L'[')) {
            RequireKeyInside(line, root);
        }
    }
}

std::wstring Decode(std::string_view bytes) {
    return bytes.starts_with(kByteOrderMark) ? FromUtf16(bytes.substr(kByteOrderMark.size()))
                                             : FromBytes(bytes);
}

}  // namespace

void CheckBackupBytes(std::string_view bytes) {
    const std::optional<Backup> backup = ParseBackupFile(bytes, FromBytes);
    if (!backup) {
        return;
    }
    const std::string_view lastLine = bytes.substr(bytes.rfind('\n') + 1);
    Require(FromBytes(lastLine) == backup->subject);
    const std::wstring root = RootOf(backup->subject);
    RequireHarmlessFile(Decode(bytes.substr(0, bytes.size() - lastLine.size() - 2)), root);

    const std::string import =
        FormatRegistryExport(backup->tree, KeyOfSubject(backup->subject).value_or(L""));
    RequireHarmlessImport(Decode(import), root);
    Require(ParseBackupFile(FormatBackupFile(import, lastLine), FromBytes) == backup);
}

void CheckBackupText(std::wstring_view text) {
    const std::wstring_view body = text.substr(0, text.rfind(kLineBreak));
    const std::wstring_view lastLine = text.substr(body.size());
    CheckBackupBytes(std::string(kByteOrderMark) + ToUtf16(body) +
                     std::string(lastLine.begin(), lastLine.end()));
}

}  // namespace orvelta::fuzz
