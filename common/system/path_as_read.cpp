#include "common/system/path_as_read.h"

#include <windows.h>

#include "common/base/paths.h"
#include "common/system/sized_text.h"
#include "common/system/system_paths.h"

namespace orvelta {
namespace {

// Windows takes the rest of such a path as it stands.
constexpr std::wstring_view kLiteralPrefix = LR"(\\?\)";
constexpr std::wstring_view kLiteralServer = LR"(UNC\)";
// Windows takes the rest of such a path as another one, and so does its full path.
constexpr std::wstring_view kDevicePrefixes[] = {LR"(\\?\)", LR"(\\.\)"};

bool IsSlash(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool HasDrive(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':';
}

// A path that starts from neither a drive nor a server counts from the start folder, or from its drive's root
// when it starts with a backslash.
std::wstring FromStartFolder(const std::wstring& path, std::wstring_view startFolder) {
    if (startFolder.empty() || path.empty() || HasDrive(path) ||
        (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1]))) {
        return path;
    }
    const std::wstring start = FullPathAsRead(startFolder);
    if (!IsSlash(path[0])) {
        return AddBackslash(start) + path;
    }
    return HasDrive(start) ? start.substr(0, 2) + path : path;
}

std::wstring WithoutDevicePrefix(std::wstring path) {
    for (const std::wstring_view prefix : kDevicePrefixes) {
        if (path.starts_with(prefix)) {
            path.erase(0, prefix.size());
            break;
        }
    }
    return path;
}

// A short name holds a tilde. Each name is looked up in the folder above it, so the folders that exist give
// their long names, also where the rest of the path is not there yet.
std::wstring WithLongNames(const std::wstring& path) {
    if (path.find(L'~') == path.npos) {
        return path;
    }
    for (size_t end = path.size(); end != path.npos && end > 2; end = path.rfind(L'\\', end - 1)) {
        if (const std::wstring found = GetLongPath(path.substr(0, end)); !found.empty()) {
            return found + path.substr(end);
        }
    }
    return path;
}

}  // namespace

std::wstring ExpandVariables(std::wstring_view text) {
    const std::wstring written(text);
    return ReadSizedText([&](wchar_t* buffer, DWORD size) -> DWORD {
        // The count includes the closing NUL.
        const DWORD length = ExpandEnvironmentStringsW(written.c_str(), buffer, size);
        return length ? length - 1 : 0;
    });
}

std::wstring FullPathAsRead(std::wstring_view path, std::wstring_view startFolder) {
    const std::wstring expanded = ExpandVariables(path);
    if (expanded.starts_with(kLiteralPrefix)) {
        std::wstring rest = expanded.substr(kLiteralPrefix.size());
        if (rest.starts_with(kLiteralServer)) {
            rest.replace(0, kLiteralServer.size(), LR"(\\)");
        }
        return rest.find(L':', 2) == rest.npos ? WithLongNames(rest) : L"";
    }
    const std::wstring whole = FromStartFolder(expanded, startFolder);
    const std::wstring full = WithoutDevicePrefix(ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(whole.c_str(), size, buffer, nullptr); }));
    if (full.empty() || full.find(L':', 2) != full.npos) {
        return {};
    }
    return WithLongNames(full);
}

}  // namespace orvelta
