#include "editor/document/row_texts.h"

#include <algorithm>

#include "common/base/paths.h"
#include "common/base/text.h"

namespace orvelta::editor {
namespace {

using namespace keyword;

constexpr size_t kAlertExcerpt = 30;

// The stored length may be any number; no cell shows more than this.
constexpr int kMostAsterisks = 260;

std::wstring ShortPath(const std::wstring& path) {
    return ShortenPath(path, 1, true);
}

std::wstring LongerPath(const std::wstring& path) {
    return ShortenPath(path, 2, true);
}

std::wstring ShortUrl(const std::wstring& address) {
    return ShortenUrl(address, 1, true);
}

std::wstring WindowMode(const MacroItem& item) {
    return Trim(ReplaceAll(item.window, kShow, L""));
}

RowTexts ProgramRow(const wchar_t* title, const wchar_t* verb, const MacroItem& item) {
    const std::wstring parameters = item.command == kUnused ? L"" : L' ' + item.command;
    return {.item = title,
            .task = Concat(verb, ExtractFileName(item.file), parameters),
            .show = WindowMode(item)};
}

RowTexts StartRow(const MacroItem& item) {
    RowTexts row = ProgramRow(L"Start", L"Run: ", item);
    row.misc = item.wait == kYes ? L"Wait" : kUnused;
    return row;
}

RowTexts WatchRow(const MacroItem& item) {
    const std::wstring condition =
        item.command == kContentChanges
            ? Concat(L"Watch if content of ", ShortPath(item.file), L" changes then run: ")
            : Concat(L"Watch: ", ExtractFileName(item.file), L" and ", item.command, L" Then run: ");
    return {.item = L"Watch",
            .task = condition + ExtractFileName(item.target),
            .show = WindowMode(item),
            .misc = item.wait == kYes ? L"Keep watching" : kUnused};
}

RowTexts NewFolderRow(const MacroItem& item) {
    return {L"Explorer: New Folder", Concat(L"New Folder: ", RemoveBackslash(item.target), L'\\', item.file)};
}

RowTexts FromToRow(const wchar_t* verb, const MacroItem& item) {
    return {Concat(L"Explorer: ", verb),
            Concat(verb, L": ", ShortPath(item.file), L" to: ", ShortPath(item.target))};
}

RowTexts RenameRow(const MacroItem& item) {
    return FromToRow(L"Rename", item);
}

RowTexts CopyOrMoveRow(const MacroItem& item) {
    const bool copies = item.command == kCopyFile || item.command == kCopyFolder;
    RowTexts row = FromToRow(copies ? L"Copy" : L"Move", item);
    row.show = WindowMode(item);
    row.misc = item.overwrite == kYes ? L"Overwrite" : row.show;
    return row;
}

RowTexts DeleteRow(const MacroItem& item) {
    return {.item = L"Explorer: Delete",
            .task = item.target == kRecycleBin
                        ? Concat(L"Delete: ", ShortPath(item.file), L" to: ", item.target)
                        : L"Permanently delete: " + ShortPath(item.file),
            .show = WindowMode(item)};
}

RowTexts ExploreRow(const MacroItem& item) {
    return {L"Explorer: Explore", L"Explore: " + item.file};
}

RowTexts FtpRow(const MacroItem& item) {
    const std::wstring local = ShortPath(item.file);
    const std::wstring remote = ShortUrl(item.target);
    return {.item = L"Explorer: FTP",
            .task = item.command == kFtpUpload ? Concat(L"Upload: ", local, L" to: ", remote)
                                               : Concat(L"Download: ", remote, L" to: ", local),
            .show = WindowMode(item),
            .misc = L"Profile: " + item.overwrite};
}

struct ExplorerOperation {
    std::wstring_view command;
    RowTexts (*describe)(const MacroItem&);
};

constexpr ExplorerOperation kExplorerOperations[] = {
    {kNewFolder, NewFolderRow},   {kRenameFile, RenameRow},     {kRenameFolder, RenameRow},
    {kCopyFile, CopyOrMoveRow},   {kCopyFolder, CopyOrMoveRow}, {kMoveFile, CopyOrMoveRow},
    {kMoveFolder, CopyOrMoveRow}, {kDeleteFile, DeleteRow},     {kDeleteFolder, DeleteRow},
    {kExplore, ExploreRow},       {kFtpUpload, FtpRow},         {kFtpDownload, FtpRow},
};

const ExplorerOperation* FindExplorerOperation(const MacroItem& item) {
    const auto* found = std::ranges::find(kExplorerOperations, item.command, &ExplorerOperation::command);
    return found == std::end(kExplorerOperations) ? nullptr : found;
}

std::wstring MaskedPassword(const MacroItem& item) {
    const size_t length = item.overwrite == kUnused
                              ? item.command.size()
                              : static_cast<size_t>(std::clamp(ToInt(item.overwrite), 0, kMostAsterisks));
    return std::wstring(length, L'*');
}

RowTexts SettingRow(const MacroItem& item) {
    RowTexts row{.item = L"More: " + item.file};
    if (item.file == kPassword) {
        row.task = L"The password is: " + MaskedPassword(item);
    } else if (item.file == kShutdown) {
        row.task = Concat(L"Shutdown Windows using: ", item.command, L" command");
    } else if (item.file == kScreenCapture) {
        row.task = Concat(L"Save captured ", item.command, L" as: ", LongerPath(item.target));
        row.misc = item.overwrite == kYes ? L"Overwrite" : L"Make unique";
    } else if (item.file == kMinimizeAllWindows) {
        row.task = L"Minimize all windows";
    } else if (item.file == kFreeRam) {
        row.task = L"Free RAM target: " + item.target;
    } else if (item.command == kEject || item.command == kClose) {
        row.task = Concat(item.command, L": ", item.target);
    } else if (item.file == kDelaySetting) {
        row.task = L"Pause macro's execution";
    } else if (item.file == kChangeWallpaper) {
        row.task = L"New wallpaper: " + LongerPath(item.target);
        row.show = WindowMode(item);
    } else if (item.file == kAlert) {
        const std::wstring excerpt = item.target.substr(0, kAlertExcerpt);
        row.task = Concat(L"Prompt to: ", item.command, excerpt.empty() ? L"" : Concat(L" (", excerpt, L')'));
    } else {
        row.show.clear();
        row.misc.clear();
    }
    return row;
}

RowTexts RowOfKind(const MacroItem& item) {
    switch (item.Kind()) {
        case TaskKind::Start:
            return StartRow(item);
        case TaskKind::Main:
            return ProgramRow(L"Main", L"Run as main: ", item);
        case TaskKind::Dos:
            return ProgramRow(L"DOS", L"Execute: ", item);
        case TaskKind::End:
            return {L"End", L"End: " + item.file};
        case TaskKind::Unload:
            return {L"Unload",
                    Concat(item.command == kOldUnload ? kCloseNicely : item.command, L": ", item.file)};
        case TaskKind::Active:
            return {.item = L"Activate",
                    .task = L"Activate: " + item.file,
                    .misc = item.target == kUnused ? kAllTitle : item.target};
        case TaskKind::Service:
            return {L"Service", Concat(item.command, L": ", item.file)};
        case TaskKind::Keystroke:
            return {L"Keystroke", Concat(L"Send ", item.file, L": ", item.command)};
        case TaskKind::Watch:
            return WatchRow(item);
        case TaskKind::MouseEvent:
            return {L"Mouse Action", Concat(L"Move cursor to: ", item.target, L"... Then: ", item.command)};
        case TaskKind::Cycle:
            return {.item = L"More: " + item.file,
                    .task = L"Cycle from: " + LongerPath(item.target),
                    .show = item.command};
        case TaskKind::Command:
            return SettingRow(item);
        case TaskKind::Explorer:
            if (const ExplorerOperation* operation = FindExplorerOperation(item)) {
                return operation->describe(item);
            }
            break;
        case TaskKind::Unknown:
            break;
    }
    return {};
}

}  // namespace

bool HasRow(const MacroItem& item) {
    const TaskKind kind = item.Kind();
    return kind == TaskKind::Explorer ? FindExplorerOperation(item) != nullptr : kind != TaskKind::Unknown;
}

RowTexts DescribeItem(const MacroItem& item) {
    RowTexts row = RowOfKind(item);
    row.delay = IsColonForm(item.delay) ? item.delay : FormatDelay(ParseDelay(item.delay));
    return row;
}

}  // namespace orvelta::editor
