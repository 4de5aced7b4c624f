#include "common/system/named_system_folder.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "common/base/text.h"
#include "common/system/sized_text.h"

namespace orvelta {
namespace {

bool IsRedirected() {
#ifdef _WIN64
    return false;
#else
    static const bool redirected = [] {
        BOOL wow64 = FALSE;
        return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
    }();
    return redirected;
#endif
}

// An address or a stream is not a path; Windows would read it as one below the current folder.
bool LiesInSystemFolder(std::wstring_view path) {
    if (path.empty() || path.find(L':', 2) != path.npos) {
        return false;
    }
    // As a 32-bit program is told, the name of the real folder.
    static const std::wstring folder = ReadSizedText(GetSystemDirectoryW);
    const std::wstring text(path);
    const std::wstring full = ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(text.c_str(), size, buffer, nullptr); });
    return !folder.empty() && full.size() >= folder.size() &&
           EqualsNoCase(std::wstring_view(full).substr(0, folder.size()), folder) &&
           (full.size() == folder.size() || full[folder.size()] == L'\\');
}

bool HasFolder(std::wstring_view program) {
    return program.find_first_of(L"\\/:") != program.npos;
}

}  // namespace

NamedSystemFolder::NamedSystemFolder(bool shows)
    : shows_(shows && IsRedirected() && Wow64DisableWow64FsRedirection(&redirection_)) {}

NamedSystemFolder::NamedSystemFolder(std::initializer_list<std::wstring_view> paths)
    : NamedSystemFolder(IsRedirected() && std::ranges::any_of(paths, LiesInSystemFolder)) {}

NamedSystemFolder NamedSystemFolder::ForProgram(std::wstring_view program, std::wstring_view folder) {
    if (!IsRedirected()) {
        return NamedSystemFolder(false);
    }
    const std::wstring file = Unquoted(program);
    if (LiesInSystemFolder(folder) || (HasFolder(file) && LiesInSystemFolder(file))) {
        return NamedSystemFolder(true);
    }
    if (HasFolder(file) || file.empty()) {
        return NamedSystemFolder(false);
    }
    // Found where a 64-bit program would find it, also where only the real system folder holds it.
    std::wstring found;
    {
        const NamedSystemFolder search(true);
        found = ReadSizedText([&](wchar_t* buffer, DWORD size) {
            return SearchPathW(nullptr, file.c_str(), L".exe", size, buffer, nullptr);
        });
    }
    return NamedSystemFolder(LiesInSystemFolder(found));
}

NamedSystemFolder::~NamedSystemFolder() {
    if (shows_) {
        Wow64RevertWow64FsRedirection(redirection_);
    }
}

}  // namespace orvelta
