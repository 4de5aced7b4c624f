#include "common/store/item_paths.h"

#include <string>
#include <variant>
#include <vector>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/store/item_launch.h"
#include "common/system/path_as_read.h"

namespace orvelta {
namespace {

using Kind = TooLongPath::Kind;

struct HandedPath {
    std::wstring text;
    Kind kind = Kind::Path;
    // What the shell opens as a double click would may also be a web address.
    bool opened = false;
    // The shell expands the variables of what it opens and of the folder that it starts it in.
    bool expanded = opened;
};

using HandedPaths = std::vector<HandedPath>;

// A target that ends with a backslash is the folder that the source goes into.
HandedPaths SourceAndTarget(const MacroItem& item) {
    HandedPaths paths{{item.file}, {item.target}};
    if (const auto inFolder = PathInFolder(item.file, item.target);
        inFolder && item.target.ends_with(L'\\')) {
        paths.push_back({*inFolder, Kind::InFolder});
    }
    return paths;
}

HandedPaths SourceAndNewName(const MacroItem& item) {
    return {{item.file}, {RenamedPath(item.file, item.target)}};
}

HandedPaths Source(const MacroItem& item) {
    return {{item.file}};
}

constexpr struct {
    const wchar_t* command;
    HandedPaths (*paths)(const MacroItem&);
} kExplorerPaths[] = {
    {keyword::kCopyFile, SourceAndTarget},
    {keyword::kCopyFolder, SourceAndTarget},
    {keyword::kMoveFile, SourceAndTarget},
    {keyword::kMoveFolder, SourceAndTarget},
    {keyword::kDeleteFile, Source},
    {keyword::kDeleteFolder, Source},
    {keyword::kRenameFile, SourceAndNewName},
    {keyword::kRenameFolder, SourceAndNewName},
    {keyword::kExplore, [](const MacroItem& item) -> HandedPaths { return {{item.target}}; }},
    {keyword::kNewFolder,
     [](const MacroItem& item) -> HandedPaths {
         return {{NewFolderPath(item.target, item.file), Kind::NewFolder}};
     }},
    // The local file; the remote path goes to the server.
    {keyword::kFtpUpload, Source},
    {keyword::kFtpDownload, Source},
};

HandedPaths ExplorerPaths(const MacroItem& item) {
    for (const auto& [command, paths] : kExplorerPaths) {
        if (item.command == command) {
            return paths(item);
        }
    }
    return {};
}

HandedPaths SettingPaths(const MacroItem& item) {
    if (item.command == keyword::kWallpaper) {
        return {{item.target}};
    }
    if (item.file != keyword::kScreenCapture) {
        return {};
    }
    HandedPaths paths{{item.target}};
    if (item.overwrite != keyword::kYes) {
        paths.push_back({NextNumberedName(item.target), Kind::UniqueName});
    }
    return paths;
}

HandedPaths PathsOf(const MacroItem& item) {
    switch (item.Kind()) {
        case TaskKind::Start:
            return {{item.file, Kind::Path, true}, {item.target, Kind::Path, false, true}};
        case TaskKind::Main:
        case TaskKind::Dos:
            return {{item.file}};
        case TaskKind::Watch:
            if (item.command == keyword::kContentChanges) {
                return {{item.file}, {item.target, Kind::Path, true}};
            }
            return {{item.target, Kind::Path, true}};
        case TaskKind::Explorer:
            return ExplorerPaths(item);
        case TaskKind::Command:
            return SettingPaths(item);
        case TaskKind::Cycle:
            return {{item.target}};
        default:
            return {};
    }
}

std::optional<TooLongPath> CheckPath(const HandedPath& path) {
    const std::wstring text = path.expanded ? ExpandVariables(Unquoted(path.text)) : Unquoted(path.text);
    if (path.opened && IsAddress(text)) {
        return FitsFileToOpen(text) ? std::nullopt
                                    : std::optional(TooLongPath{Kind::Address, kLongestShellRequest, text});
    }
    if (path.kind == Kind::NewFolder) {
        return FitsNewFolder(text) ? std::nullopt
                                   : std::optional(TooLongPath{Kind::NewFolder, kLongestNewFolder, text});
    }
    return FitsPath(text) ? std::nullopt : std::optional(TooLongPath{path.kind, kLongestPath, text});
}

// Each path fits by itself; what may still be too long is the whole request.
std::optional<TooLongPath> CheckLaunch(const Launch& launch) {
    if (const auto* shell = std::get_if<ShellLaunch>(&launch);
        shell &&
        !FitsShell(ExpandVariables(shell->file), shell->parameters, ExpandVariables(shell->folder))) {
        return TooLongPath{Kind::FileAndParameters, kLongestShellRequest, Unquoted(shell->file)};
    }
    if (const auto* process = std::get_if<ProcessLaunch>(&launch);
        process && !FitsProcessCreation(process->commandLine, process->folder)) {
        return TooLongPath{Kind::CommandLine, kLongestCommandLine, process->program};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TooLongPath> FindTooLongPath(const MacroItem& item) {
    for (const HandedPath& path : PathsOf(item)) {
        if (std::optional<TooLongPath> tooLong = CheckPath(path)) {
            return tooLong;
        }
    }
    return CheckLaunch(LaunchOf(item));
}

}  // namespace orvelta
