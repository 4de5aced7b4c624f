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

// As a 32-bit program is told, the name of the real folder.
const std::wstring& SystemFolder() {
    static const std::wstring folder = ReadSizedText(GetSystemDirectoryW);
    return folder;
}

// The alias beside it by which a 32-bit program reaches the real folder.
const std::wstring& SystemFolderAlias() {
    static const std::wstring alias = [] {
        const std::wstring& folder = SystemFolder();
        return folder.substr(0, folder.rfind(L'\\') + 1) + L"Sysnative";
    }();
    return alias;
}

// How long the folder is at the start of the path; 0 when the path does not lie in it.
size_t LengthInPath(std::wstring_view path, std::wstring_view folder) {
    const bool lies = !folder.empty() && path.size() >= folder.size() &&
                      EqualsNoCase(path.substr(0, folder.size()), folder) &&
                      (path.size() == folder.size() || path[folder.size()] == L'\\');
    return lies ? folder.size() : 0;
}

// An address or a stream is not a path; Windows would read it as one below the current folder.
std::wstring FullPath(std::wstring_view path) {
    if (path.empty() || path.find(L':', 2) != path.npos) {
        return {};
    }
    const std::wstring text(path);
    return ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(text.c_str(), size, buffer, nullptr); });
}

bool LiesInSystemFolder(std::wstring_view path) {
    return LengthInPath(FullPath(path), SystemFolder()) != 0;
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

bool IsSystemFolderRedirected() {
    return IsRedirected();
}

std::wstring ShownSystemFolderPath(std::wstring_view path) {
    const std::wstring full = IsRedirected() ? FullPath(path) : std::wstring();
    const size_t length = LengthInPath(full, SystemFolder());
    return length ? SystemFolderAlias() + full.substr(length) : std::wstring(path);
}

std::wstring NamedSystemFolderPath(std::wstring_view path) {
    const size_t length = IsRedirected() ? LengthInPath(path, SystemFolderAlias()) : 0;
    return length ? Concat(SystemFolder(), path.substr(length)) : std::wstring(path);
}

}  // namespace orvelta
