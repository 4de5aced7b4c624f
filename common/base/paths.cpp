#include "common/base/paths.h"

#include <algorithm>
#include <cstdint>

#include "common/base/text.h"

namespace orvelta {
namespace {

constexpr auto npos = std::wstring_view::npos;

// Windows before 11 opens the device for these names in any folder, with any extension and with the blanks
// that it drops before the extension: "NUL.ovx", "com1 .txt". The superscript digits count as ports too.
bool IsDeviceName(std::wstring_view name) {
    const std::wstring stem = ToUpper(Trim(name.substr(0, name.find(L'.'))));
    const bool port = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
                      std::wstring_view(L"0123456789\u00B9\u00B2\u00B3").find(stem[3]) != npos;
    return port || stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" ||
           stem == L"CONIN$" || stem == L"CONOUT$";
}

std::wstring Shorten(std::wstring_view text, std::wstring_view separator, size_t maximum, bool keepFirst) {
    const TextList parts = Split(text, separator);
    if (parts.size() <= maximum + 1) {
        return std::wstring(text);
    }
    const std::wstring end = Concat(L"...", separator, parts.back());
    return keepFirst ? Concat(parts.front(), separator, end) : end;
}

}  // namespace

PathParts SplitPath(std::wstring_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == L':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }

    const size_t slash = path.rfind(L'\\');
    const size_t nameStart = slash == npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const std::wstring_view name = path.substr(nameStart);

    const size_t dot = name.rfind(L'.');
    parts.baseName = name.substr(0, dot);
    if (dot != npos && dot + 1 < name.size()) {
        parts.extension = name.substr(dot);
    }
    if (parts.extension.empty() && parts.baseName.find(L'.') == npos) {
        parts.folder += parts.baseName;
        parts.baseName.clear();
    }
    return parts;
}

std::wstring ExtractFileName(std::wstring_view path) {
    const PathParts parts = SplitPath(path);
    return parts.baseName + parts.extension;
}

std::wstring ExtractFolderPath(std::wstring_view path) {
    const PathParts parts = SplitPath(path);
    return AddBackslash(parts.drive + parts.folder);
}

std::wstring GetFileName(std::wstring_view path) {
    const size_t slash = path.rfind(L'\\');
    return slash == npos ? std::wstring() : std::wstring(path.substr(slash + 1));
}

std::wstring GetParentFolder(std::wstring_view path) {
    const size_t slash = path.rfind(L'\\');
    return slash == npos ? std::wstring() : std::wstring(path.substr(0, slash + 1));
}

std::wstring AddBackslash(std::wstring_view text) {
    return text.empty() || text.ends_with(L'\\') ? std::wstring(text) : Concat(text, L'\\');
}

std::wstring RemoveBackslash(std::wstring_view text) {
    return std::wstring(text.substr(0, text.size() - (text.ends_with(L'\\') ? 1 : 0)));
}

bool IsPlainFileName(std::wstring_view name) {
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"\\/:*?\"<>|") == npos &&
           std::ranges::none_of(name, [](wchar_t c) { return c < L' '; }) && !IsDeviceName(name);
}

std::wstring NewFolderPath(std::wstring_view parent, std::wstring_view name) {
    return AddBackslash(parent) + std::wstring(name);
}

std::wstring RenamedPath(std::wstring_view source, std::wstring_view newName) {
    return IsPlainFileName(newName) ? Concat(GetParentFolder(source), newName) : std::wstring(newName);
}

std::optional<std::wstring> PathInFolder(std::wstring_view source, std::wstring_view folder) {
    const std::wstring name = GetFileName(RemoveBackslash(source));
    if (name.empty() || name.find_first_of(L"*?") != npos) {
        return std::nullopt;
    }
    return AddBackslash(folder) + name;
}

std::wstring NextNumberedName(std::wstring_view path) {
    // A longer run of digits might not fit a number; it is then part of the name.
    constexpr size_t kMostDigits = 18;
    const std::wstring extension = SplitPath(path).extension;
    std::wstring stem = CutString(path, 0, extension.size());
    std::int64_t number = 0;
    if (const size_t open = stem.rfind(L'('); open != npos && stem.ends_with(L')')) {
        const std::wstring digits = CutString(stem, open + 1, 1);
        if (IsAllDigits(digits) && digits.size() <= kMostDigits) {
            number = ParseNumber(digits).value_or(0);
            stem.resize(open);
        }
    }
    return Concat(stem, L'(', std::to_wstring(number + 1), L')', extension);
}

std::wstring ShortenPath(std::wstring_view path, size_t maximum, bool keepFirst) {
    return Shorten(RemoveBackslash(path), L"\\", maximum, keepFirst);
}

std::wstring ShortenUrl(std::wstring_view address, size_t maximum, bool keepFirst) {
    return Shorten(address, L"/", maximum, keepFirst);
}

}  // namespace orvelta
