#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/base/text.h"
#include "common/base/unique_handle.h"

namespace orvelta {

// Other programs may go on using the file. Null when it cannot be opened.
[[nodiscard]] KernelHandle OpenForReading(const std::wstring& path);

// A file that is not a folder.
bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);
// Either of the two.
bool PathExists(const std::wstring& path);
bool CanOpenFile(const std::wstring& path);

// The path made absolute against the current folder; empty for an empty path.
std::wstring GetAbsolutePath(const std::wstring& path);

// Empty when the file cannot be read or is larger than `maximumSize`.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::wstring& path,
                                                       std::uint32_t maximumSize = 256 * 1024 * 1024);

// The whole of an ANSI text file; the empty text on any error.
std::wstring GetFile(const std::wstring& path);

// Replaces the file only once the new content is complete.
[[nodiscard]] bool WriteFileBytes(const std::wstring& path, std::string_view bytes);

// True when the file is gone afterwards, also when it never was there.
[[nodiscard]] bool RemoveFile(const std::wstring& path);

// Renames a file that is held open with DELETE access, also into another folder of its volume. Without
// `replace`, a file that has the new name stays and the rename fails.
[[nodiscard]] bool RenameOpenFile(HANDLE file, const std::wstring& target, bool replace);

// Creates the folder and every missing folder above it.
[[nodiscard]] bool CreateFolders(const std::wstring& folder);

// ANSI text files with one entry a line.
[[nodiscard]] bool LoadListFromFile(const std::wstring& path, TextList& list);
[[nodiscard]] bool SaveListToFile(const std::wstring& path, const TextList& list, bool append);

}  // namespace orvelta
