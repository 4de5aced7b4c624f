#pragma once

#include <optional>
#include <string>

namespace orvelta {

struct ShortcutTarget {
    std::wstring path;
    // Where the opened program starts; may be empty.
    std::wstring folder;
};

inline constexpr wchar_t kShortcutExtension[] = L".lnk";

// What a shortcut file opens, as written in it, variables and all. Nothing for a file that is no shortcut or
// one to a place that is no file, such as a printer. Like the shell, which opens one, it needs COM on the
// calling thread.
std::optional<ShortcutTarget> ReadShortcut(const std::wstring& path);

}  // namespace orvelta
