#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/base/delay_text.h"
#include "common/base/wallpaper_position.h"
#include "common/store/keywords.h"

namespace orvelta {

enum class TaskKind {
    Start,
    Main,
    Dos,
    End,
    Unload,
    Active,
    Service,
    Explorer,
    Keystroke,
    MouseEvent,
    Watch,
    Command,
    Cycle,
    // Passed over by every reader, but never dropped by a writer.
    Unknown,
};

// The word for the kind in an item's `module`; empty for Unknown.
const wchar_t* KindKeyword(TaskKind kind);

// One step of a macro, as it is stored. What the fields mean depends on the kind.
struct MacroItem {
    // "Apps<n>"; empty until the item has been stored.
    std::wstring id;

    std::wstring module;
    std::wstring file = keyword::kUnused;
    std::wstring command = keyword::kUnused;
    std::wstring target = keyword::kUnused;
    std::wstring window = keyword::kUnused;
    std::wstring delay = kNoDelay;
    std::wstring wait = keyword::kUnused;
    std::wstring overwrite = keyword::kUnused;
    bool skip = false;

    TaskKind Kind() const;

    bool operator==(const MacroItem&) const = default;
};

// The plain password of a password item; empty when the stored text is damaged.
[[nodiscard]] std::optional<std::wstring> ReadItemPassword(const MacroItem& item);

// A wallpaper item's position as its `window` holds it.
const wchar_t* FormatWallpaperPosition(WallpaperPosition position);
[[nodiscard]] std::optional<WallpaperPosition> ParseWallpaperPosition(std::wstring_view word);

// An Explorer operation of an earlier version, which can neither run nor be edited, and what to tell the
// user.
bool IsOldExplorerOperation(std::wstring_view command);
std::wstring OldExplorerOperationMessage(std::wstring_view command);

}  // namespace orvelta
