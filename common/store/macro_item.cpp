#include "common/store/macro_item.h"

#include <algorithm>
#include <array>

#include "common/base/text.h"
#include "common/store/scrambling.h"

namespace orvelta {
namespace {

// In the order of TaskKind.
constexpr std::array kKindKeywords{L"Start",  L"Main",    L"DOS",      L"End",       L"Unload",
                                   L"Active", L"Service", L"Explorer", L"Keystroke", L"Mouse Event",
                                   L"Watch",  L"Command", L"Cycle"};
static_assert(kKindKeywords.size() == static_cast<size_t>(TaskKind::Unknown));

// In the order of WallpaperPosition.
constexpr std::array kPositionKeywords{keyword::kStretch, keyword::kCenter, keyword::kTile};

}  // namespace

const wchar_t* KindKeyword(TaskKind kind) {
    return kind == TaskKind::Unknown ? L"" : kKindKeywords.at(static_cast<size_t>(kind));
}

TaskKind MacroItem::Kind() const {
    return static_cast<TaskKind>(std::ranges::find(kKindKeywords, module) - kKindKeywords.begin());
}

std::optional<std::wstring> ReadItemPassword(const MacroItem& item) {
    // Items from before the scrambling have no length in `overwrite`.
    return item.overwrite == keyword::kUnused ? item.command : UnscramblePassword(item.command);
}

const wchar_t* FormatWallpaperPosition(WallpaperPosition position) {
    return kPositionKeywords.at(static_cast<size_t>(position));
}

std::optional<WallpaperPosition> ParseWallpaperPosition(std::wstring_view word) {
    const auto found = std::ranges::find(kPositionKeywords, word);
    if (found == kPositionKeywords.end()) {
        return std::nullopt;
    }
    return static_cast<WallpaperPosition>(found - kPositionKeywords.begin());
}

bool IsOldExplorerOperation(std::wstring_view command) {
    return command == keyword::kOldCopy || command == keyword::kOldMove || command == keyword::kOldRename;
}

std::wstring OldExplorerOperationMessage(std::wstring_view command) {
    return Concat(L"This ", command, L" operation is not compatible with Orvelta 3.0!", kLineBreak,
                  L"Please, remove it from the list and make it again!");
}

}  // namespace orvelta
