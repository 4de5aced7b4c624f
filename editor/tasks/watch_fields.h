#pragma once

#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

struct WatchFields {
    enum class Event { ProgramStarts, ProgramEnds, FolderChanges };

    Event event = Event::ProgramStarts;
    // A program's file name, or a folder.
    std::wstring watched;
    std::wstring fileToStart;
    bool keepWatching = false;
    bool noBalloon = false;

    static WatchFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& interval) const;
};

}  // namespace orvelta::editor
