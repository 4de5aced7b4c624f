#include "editor/tasks/path_limit.h"

#include <string>
#include <vector>

#include "common/base/launch_limits.h"
#include "editor/tasks/explorer/explorer_fields.h"

namespace orvelta::editor {
namespace {

struct PathField {
    std::wstring text;
    // What is opened as a double click opens it may also be a web address.
    bool opened = false;
};

std::vector<PathField> ExplorerPaths(const MacroItem& item) {
    switch (FindExplorerOperation(item.command).family) {
        case ExplorerFamily::CopyOrMove:
        case ExplorerFamily::Rename:
            return {{item.file}, {item.target}};
        case ExplorerFamily::Delete:
            return {{item.file}};
        case ExplorerFamily::Explore:
            return {{item.target}};
        default:
            return {};
    }
}

// The item's files and folders that go to the shell or to process creation.
std::vector<PathField> PathsOf(const MacroItem& item) {
    switch (item.Kind()) {
        case TaskKind::Start:
            return {{item.file, true}, {item.target}};
        case TaskKind::Main:
        case TaskKind::Dos:
            return {{item.file}};
        case TaskKind::Watch:
            return {{item.target, true}};
        case TaskKind::Explorer:
            return ExplorerPaths(item);
        default:
            return {};
    }
}

std::wstring TooLong(const wchar_t* what, size_t limit) {
    return Concat(L"This ", what, L" is too long: Windows allows at most ", std::to_wstring(limit),
                  L" characters. Please, choose a shorter one!");
}

}  // namespace

Refusal RefuseLongPaths(const MacroItem& item) {
    for (const PathField& path : PathsOf(item)) {
        if (path.opened && IsAddress(Unquoted(path.text))) {
            if (!FitsFileToOpen(path.text)) {
                return TooLong(L"web address", kLongestShellRequest);
            }
        } else if (!FitsPath(path.text)) {
            return TooLong(L"path", kLongestPath);
        }
    }
    return std::nullopt;
}

}  // namespace orvelta::editor
