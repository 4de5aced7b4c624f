#pragma once

#include <string>

// Paths that Windows decides. Each routine gives the empty text when it fails.
namespace orvelta {

// The short (8.3) and the long form of an existing path.
std::wstring GetShortPath(const std::wstring& path);
std::wstring GetLongPath(const std::wstring& path);

// The path by which Windows knows a file or folder in the end, without a trailing backslash: short names,
// letter case, links and junctions as the file system resolves them. Of a path that does not exist yet, the
// part that does is resolved and the rest kept. A path that cannot be resolved at all comes back as it is.
std::wstring GetFinalPath(const std::wstring& path);

// Whether Windows starts whatever lies in this folder at every logon: the Startup folder of the user or that
// of all users, by any path that leads there.
bool IsStartupFolder(const std::wstring& folder);

// With a trailing backslash.
std::wstring GetTempFolder();

// Creates an empty file with a fresh name in the temporary folder. Three characters of the prefix count.
[[nodiscard]] std::wstring CreateTempFile(const std::wstring& prefix);

// With a trailing backslash.
std::wstring GetWindowsDir();

// All without one. `folderNumber` is a CSIDL_ value.
std::wstring GetWindowsFolder();
std::wstring GetSystemFolder();
std::wstring GetSpecialFolder(int folderNumber);

}  // namespace orvelta
