#include "common/system/files.h"

#include <new>
#include <vector>

#include "common/base/paths.h"
#include "common/system/code_page.h"
#include "common/system/named_system_folder.h"
#include "common/system/pending_file.h"
#include "common/system/sized_text.h"

namespace orvelta {

KernelHandle OpenForReading(const std::wstring& path) {
    const NamedSystemFolder view{path};
    return KernelHandle(CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

namespace {

DWORD GetAttributes(const std::wstring& path) {
    const NamedSystemFolder view{path};
    return GetFileAttributesW(path.c_str());
}

}  // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PathExists(const std::wstring& path) {
    return GetAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool CanOpenFile(const std::wstring& path) {
    return static_cast<bool>(OpenForReading(path));
}

std::wstring GetAbsolutePath(const std::wstring& path) {
    return ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

std::optional<std::string> ReadFileBytes(const std::wstring& path, std::uint32_t maximumSize) {
    const KernelHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > maximumSize) {
        return std::nullopt;
    }
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
        return std::nullopt;
    }
    return bytes;
}

std::wstring GetFile(const std::wstring& path) {
    return FromAnsi(ReadFileBytes(path).value_or(""));
}

bool WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    PendingFile file(path);
    return file.Write(bytes) && file.Commit();
}

bool RemoveFile(const std::wstring& path) {
    const NamedSystemFolder view{path};
    return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
           GetLastError() == ERROR_PATH_NOT_FOUND;
}

bool RenameOpenFile(HANDLE file, const std::wstring& target, bool replace) {
    const size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = new (buffer.data()) FILE_RENAME_INFO{};
    rename->ReplaceIfExists = replace;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    target.copy(rename->FileName, target.size());
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
}

bool CreateFolders(const std::wstring& folder) {
    const NamedSystemFolder view{folder};
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
        return true;
    }
    if (GetLastError() != ERROR_PATH_NOT_FOUND) {
        return FolderExists(folder);
    }
    const std::wstring path = RemoveBackslash(GetAbsolutePath(folder));
    for (size_t slash = path.find(L'\\'); slash != path.npos; slash = path.find(L'\\', slash + 1)) {
        // Fails for a drive, a server and the folders that exist; only the last result counts.
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    return CreateDirectoryW(path.c_str(), nullptr) || FolderExists(path);
}

bool LoadListFromFile(const std::wstring& path, TextList& list) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return false;
    }
    list = Split(FromAnsi(*bytes), kLineBreak);
    if (list.back().empty()) {
        list.pop_back();
    }
    return true;
}

bool SaveListToFile(const std::wstring& path, const TextList& list, bool append) {
    const std::optional<std::string> earlier = append && FileExists(path) ? ReadFileBytes(path) : "";
    const std::optional<std::string> lines = ToAnsi(list.empty() ? L"" : Join(list, kLineBreak) + kLineBreak);
    return earlier && lines && WriteFileBytes(path, *earlier + *lines);
}

}  // namespace orvelta
