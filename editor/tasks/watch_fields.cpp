#include "editor/tasks/watch_fields.h"

#include <array>

namespace orvelta::editor {
namespace {

// In the order of Event.
constexpr std::array kCommands{keyword::kIfItStarts, keyword::kIfItEnds, keyword::kContentChanges};

}  // namespace

WatchFields WatchFields::FromItem(const MacroItem& item) {
    return {.event = ChoiceOfWord<Event>(kCommands, item.command),
            .watched = item.file,
            .fileToStart = item.target,
            .keepWatching = item.wait != keyword::kNo,
            .noBalloon = item.window == keyword::kUnused};
}

Refusal WatchFields::Check(EditorMode /*mode*/) const {
    if (watched.empty()) {
        return L"Please, select an application to watch (step 2)!";
    }
    return RefuseIf(fileToStart.empty(), L"Please, select an application to start (step 4)!");
}

MacroItem WatchFields::ToItem(const std::wstring& interval) const {
    return {.module = KindKeyword(TaskKind::Watch),
            .file = watched,
            .command = kCommands.at(static_cast<size_t>(event)),
            .target = fileToStart,
            .window = noBalloon ? keyword::kUnused : keyword::kShowBalloon,
            .delay = event == Event::FolderChanges ? kNoDelay : interval,
            .wait = keepWatching ? keyword::kYes : keyword::kNo};
}

}  // namespace orvelta::editor
