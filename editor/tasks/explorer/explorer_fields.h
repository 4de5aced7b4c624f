#pragma once

#include <span>

#include "common/ui/help.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

// Operations of one family have the same inputs and share a panel.
enum class ExplorerFamily { None, CopyOrMove, Delete, Rename, Explore, NewFolder, Ftp };

struct ExplorerOperation {
    // As listed, and as stored in `command`.
    const wchar_t* name;
    ExplorerFamily family;
    ui::HelpTopic help;
    bool actsOnFolder = false;
};

// In list order. The first only asks the user to choose.
std::span<const ExplorerOperation> ExplorerOperations();

// The first one for a name that is none of them.
const ExplorerOperation& FindExplorerOperation(std::wstring_view name);

struct ExplorerFields {
    enum class Collision { Ask, Overwrite, MakeUnique };

    std::wstring operation = ExplorerOperations().front().name;
    // What is copied, moved, deleted, renamed or explored; a new folder's name; a transfer's local path.
    std::wstring source;
    // The target folder, the new name, where the new folder goes, or the remote path.
    std::wstring target;

    bool showProgress = false;
    Collision collision = Collision::Ask;
    bool permanently = false;

    std::wstring profile;
    bool balloon = false;
    bool alert = false;
    bool wait = false;

    static ExplorerFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

}  // namespace orvelta::editor
