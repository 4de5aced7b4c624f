#pragma once

#include <string>

// Paths that Windows decides. Each routine gives the empty text when it fails.
namespace orvelta {

// The short (8.3) and the long form of an existing path.
std::wstring GetShortPath(const std::wstring& path);
std::wstring GetLongPath(const std::wstring& path);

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
