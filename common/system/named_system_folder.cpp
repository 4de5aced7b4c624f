#include "common/system/named_system_folder.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "common/base/text.h"
#include "common/system/api_values.h"
#include "common/system/path_as_read.h"
#include "common/system/shortcut.h"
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

bool LiesInSystemFolder(std::wstring_view path, std::wstring_view startFolder = {}) {
    return !path.empty() && LengthInPath(FullPathAsRead(path, startFolder), SystemFolder()) != 0;
}

bool HasFolder(std::wstring_view program) {
    return program.find_first_of(L"\\/:") != program.npos;
}

}  // namespace

NamedSystemFolder::NamedSystemFolder(bool shows)
    : shows_(shows && IsRedirected() && Wow64DisableWow64FsRedirection(&redirection_)) {}

NamedSystemFolder::NamedSystemFolder(std::initializer_list<std::wstring_view> paths)
    : NamedSystemFolder(IsRedirected() && std::ranges::any_of(paths, [](std::wstring_view path) {
                            return LiesInSystemFolder(path);
                        })) {}

std::wstring NamedSystemFolder::ProgramPath(std::wstring_view program, std::wstring_view startFolder,
                                            bool searchesStartFolder) {
    const std::wstring file = Unquoted(program);
    const std::wstring name = ExpandVariables(file);
    if (name.empty() || HasFolder(name)) {
        return FullPathAsRead(file, startFolder);
    }
    const std::wstring first = searchesStartFolder ? FullPathAsRead(startFolder) : L"";
    const auto search = [&](const std::wstring& folder) {
        return ReadSizedText([&](wchar_t* buffer, DWORD size) {
            return SearchPathW(PointerOrNull(folder), name.c_str(), L".exe", size, buffer, nullptr);
        });
    };
    // Found where a 64-bit program would find it, also where only the real system folder holds it.
    const NamedSystemFolder real(true);
    std::wstring found = first.empty() ? L"" : search(first);
    return found.empty() ? search({}) : found;
}

NamedSystemFolder NamedSystemFolder::ForShell(std::wstring_view file, std::wstring_view folder) {
    if (!IsRedirected()) {
        return NamedSystemFolder(false);
    }
    if (LiesInSystemFolder(folder)) {
        return NamedSystemFolder(true);
    }
    const std::wstring path = ProgramPath(file, folder, true);
    if (LiesInSystemFolder(path)) {
        return NamedSystemFolder(true);
    }
    // The shell opens what the shortcut names, in the folder that it names.
    if (EndsWithNoCase(path, kShortcutExtension)) {
        if (const std::optional<ShortcutTarget> target = ReadShortcut(path)) {
            return NamedSystemFolder(LiesInSystemFolder(target->folder) ||
                                     LiesInSystemFolder(ProgramPath(target->path, target->folder, true)));
        }
    }
    return NamedSystemFolder(false);
}

NamedSystemFolder NamedSystemFolder::ForProcess(std::wstring_view program, std::wstring_view folder) {
    return NamedSystemFolder(IsRedirected() && (LiesInSystemFolder(folder) ||
                                                LiesInSystemFolder(ProgramPath(program, {}, false))));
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
    const std::wstring full = IsRedirected() ? FullPathAsRead(path) : std::wstring();
    const size_t length = LengthInPath(full, SystemFolder());
    return length ? SystemFolderAlias() + full.substr(length) : std::wstring(path);
}

std::wstring NamedSystemFolderPath(std::wstring_view path) {
    const size_t length = IsRedirected() ? LengthInPath(path, SystemFolderAlias()) : 0;
    return length ? Concat(SystemFolder(), path.substr(length)) : std::wstring(path);
}

}  // namespace orvelta
