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

bool IsOldExplorerOperation(std::wstring_view command) {
    return command == keyword::kOldCopy || command == keyword::kOldMove || command == keyword::kOldRename;
}

std::wstring OldExplorerOperationMessage(std::wstring_view command) {
    return Concat(L"This ", command, L" operation is not compatible with Orvelta 3.0!", kLineBreak,
                  L"Please, remove it from the list and make it again!");
}

}  // namespace orvelta
