#include "common/system/system_paths.h"

#include <windows.h>

#include <shlobj.h>

#include "common/base/paths.h"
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
