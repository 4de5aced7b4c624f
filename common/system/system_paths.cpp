#include "common/system/system_paths.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <array>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/sized_text.h"

namespace orvelta {

std::wstring GetShortPath(const std::wstring& path) {
    return ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetShortPathNameW(path.c_str(), buffer, size); });
}

std::wstring GetLongPath(const std::wstring& path) {
    return ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(path.c_str(), buffer, size); });
}

std::wstring GetFinalPath(const std::wstring& path) {
    constexpr std::wstring_view kLongPrefix = LR"(\\?\)";
    const std::wstring whole = RemoveBackslash(path);
    for (size_t end = whole.size(); end != std::wstring::npos && end > 0; end = whole.rfind(L'\\', end - 1)) {
        // "C:" alone would be the drive's current folder.
        std::wstring existing = whole.substr(0, end);
        if (existing.ends_with(L':')) {
            existing += L'\\';
        }
        const KernelHandle handle(CreateFileW(existing.c_str(), 0,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!handle) {
            continue;
        }
        std::wstring final = ReadSizedText([&](wchar_t* buffer, DWORD size) {
            return GetFinalPathNameByHandleW(handle.Get(), buffer, size,
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        });
        if (final.empty()) {
            break;
        }
        if (final.starts_with(kLongPrefix)) {
            final.erase(0, kLongPrefix.size());
        }
        return RemoveBackslash(final) + whole.substr(end);
    }
    return whole;
}

bool IsStartupFolder(const std::wstring& folder) {
    const std::wstring final = GetFinalPath(folder);
    return std::ranges::any_of(std::array{CSIDL_STARTUP, CSIDL_COMMON_STARTUP}, [&](int startup) {
        // Also where it has been deleted: creating the folder again would bring it back to work.
        wchar_t path[MAX_PATH];
        return SHGetFolderPathW(nullptr, startup | CSIDL_FLAG_DONT_VERIFY, nullptr, SHGFP_TYPE_CURRENT,
                                path) == S_OK &&
               EqualsNoCase(GetFinalPath(path), final);
    });
}

std::wstring GetTempFolder() {
    return ReadSizedText([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
}

std::wstring CreateTempFile(const std::wstring& prefix) {
    wchar_t path[MAX_PATH];
    return GetTempFileNameW(GetTempFolder().c_str(), prefix.c_str(), 0, path) ? path : L"";
}

std::wstring GetWindowsDir() {
    return AddBackslash(GetWindowsFolder());
}

std::wstring GetWindowsFolder() {
    return RemoveBackslash(ReadSizedText(GetWindowsDirectoryW));
}

std::wstring GetSystemFolder() {
    return ReadSizedText(GetSystemDirectoryW);
}

std::wstring GetSpecialFolder(int folderNumber) {
    wchar_t path[MAX_PATH];
    return SHGetFolderPathW(nullptr, folderNumber, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? path : L"";
}

}  // namespace orvelta
