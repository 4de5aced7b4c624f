#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths as plain texts. Nothing here touches the file system.
namespace orvelta {

struct PathParts {
    std::wstring drive;
    std::wstring folder;
    std::wstring baseName;
    std::wstring extension;

    bool operator==(const PathParts&) const = default;
};

// A last part without a dot counts as a folder: C:\Tools\Sub has no base name.
PathParts SplitPath(std::wstring_view path);

// Base name and extension by the rule of SplitPath, so empty for a last part without a dot.
std::wstring ExtractFileName(std::wstring_view path);

// Drive and folder by the rule of SplitPath, with a trailing backslash.
std::wstring ExtractFolderPath(std::wstring_view path);

// Whatever follows the last backslash; empty when there is none.
std::wstring GetFileName(std::wstring_view path);

// Everything up to and with the last backslash; empty when there is none.
std::wstring GetParentFolder(std::wstring_view path);

// Leaves the empty text empty.
std::wstring AddBackslash(std::wstring_view text);
std::wstring RemoveBackslash(std::wstring_view text);

// True when appending the name to a folder gives a file of that name in that folder:
// no separators, wildcards, stream or device names.
bool IsPlainFileName(std::wstring_view name);

// The paths that Windows is handed for a path that is joined first: a new folder's name inside its parent
// folder, and a new name that stays in the folder of the old one unless it names a folder of its own.
std::wstring NewFolderPath(std::wstring_view parent, std::wstring_view name);
std::wstring RenamedPath(std::wstring_view source, std::wstring_view newName);
// And what a file or folder copied or moved into a folder becomes; a pattern names no one path.
std::optional<std::wstring> PathInFolder(std::wstring_view source, std::wstring_view folder);

// The next name of a numbered series: shot.jpg gives shot(1).jpg, and shot(3).jpg gives shot(4).jpg.
std::wstring NextNumberedName(std::wstring_view path);

// For display: a path of more than `maximum` + 1 parts becomes first\...\last, or ...\last.
std::wstring ShortenPath(std::wstring_view path, size_t maximum, bool keepFirst);
std::wstring ShortenUrl(std::wstring_view address, size_t maximum, bool keepFirst);

}  // namespace orvelta
