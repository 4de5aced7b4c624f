#include "tests/support/system_folder.h"

#include <windows.h>

#include "common/base/paths.h"
#include "common/system/system_paths.h"

namespace orvelta::test {

bool IsRedirected() {
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

std::wstring InSystemFolder(const std::wstring& name) {
    return AddBackslash(GetSystemFolder()) + name;
}

std::wstring InRealSystemFolder(const std::wstring& name) {
    return IsRedirected() ? GetWindowsDir() + LR"(Sysnative\)" + name : InSystemFolder(name);
}

std::optional<std::wstring> InRedirectedSystemFolder(const std::wstring& name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemWow64DirectoryW(folder, MAX_PATH);
    if (!IsRedirected() || length == 0 || length >= MAX_PATH) {
        return std::nullopt;
    }
    return AddBackslash(folder) + name;
}

}  // namespace orvelta::test
