#include "runner/executors/explorer_item.h"

#include <shellapi.h>

#include <algorithm>
#include <tuple>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"
#include "common/system/shell.h"
#include "common/ui/message_box.h"
#include "runner/executors/helper_items.h"
#include "runner/executors/keyword_table.h"
#include "runner/executors/path_refusal.h"

namespace orvelta::runner {
namespace {

bool IsBlank(std::wstring_view text) {
    return text.find_first_not_of(L' ') == text.npos;
}

// Windows drops trailing blanks and dots, so that "data\ " and "data\..." would become the folder itself.
bool VanishesFromPath(std::wstring_view name) {
    return !name.empty() && name != L"." && name != L".." && name.find_first_not_of(L". ") == name.npos;
}

// To Windows a bare "D:" is whichever folder happens to be current on that drive.
std::wstring FullPath(const std::wstring& path) {
    return GetAbsolutePath(path.size() == 2 && path.ends_with(L':') ? AddBackslash(path) : path);
}

// Empty when the path names nothing. The shell would take a relative one past the Recycle Bin.
std::wstring SourcePath(const std::wstring& path) {
    const std::wstring folder = GetParentFolder(path);
    const std::wstring name = path.substr(folder.size());
    if (path.empty() || VanishesFromPath(name)) {
        return {};
    }
    // Without its dot this pattern would match every file.
    if (name.ends_with(L"*.")) {
        return AddBackslash(GetAbsolutePath(folder + L'.')) + name;
    }
    // The shell does not find a folder that is given with a trailing backslash, unless it is a drive's root.
    const std::wstring absolute = FullPath(path);
    return absolute.ends_with(L":\\") ? absolute : RemoveBackslash(absolute);
}

// A new name without a folder stays beside the old one.
std::wstring TargetPath(UINT operation, const std::wstring& source, const std::wstring& target) {
    if (IsBlank(target)) {
        return {};
    }
    if (operation != FO_RENAME) {
        return FullPath(target);
    }
    return RemoveBackslash(GetAbsolutePath(RenamedPath(source, target)));
}

struct OperationFailure {
    UINT operation;
    const wchar_t* failure;
};

constexpr OperationFailure kFailures[] = {
    {FO_COPY, L"could not be copied"},
    {FO_MOVE, L"could not be moved"},
    {FO_DELETE, L"could not be deleted"},
    {FO_RENAME, L"could not be renamed"},
};

// The shell's file operations take no longer paths, and some write them past their buffers.
bool FitsFileOperation(UINT operation, const std::wstring& source, const std::wstring& target) {
    const std::wstring inFolder =
        operation != FO_RENAME && target.ends_with(L'\\') ? PathInFolder(source, target).value_or(L"") : L"";
    for (const std::wstring& path : {source, target, inFolder}) {
        if (!FitsPath(path)) {
            TellPathTooLong(path,
                            std::ranges::find(kFailures, operation, &OperationFailure::operation)->failure);
            return false;
        }
    }
    return true;
}

bool MatchesAnything(const std::wstring& pattern) {
    WIN32_FIND_DATAW entry;
    const NamedSystemFolder view{pattern};
    return static_cast<bool>(FindHandle(FindFirstFileW(pattern.c_str(), &entry)));
}

FILEOP_FLAGS FlagsOf(const MacroItem& item) {
    FILEOP_FLAGS flags = FOF_NOCONFIRMMKDIR;
    // A pattern matches no folders. Without a pattern the flag could only make a shell leave out sub folders.
    flags |= item.file.find_first_of(L"*?") == item.file.npos ? 0 : FOF_FILESONLY;
    flags |= item.window == keyword::kShowProgress ? 0 : FOF_SILENT;
    flags |= item.overwrite == keyword::kYes ? FOF_NOCONFIRMATION : 0;
    flags |= item.overwrite == keyword::kMakeUnique ? FOF_RENAMEONCOLLISION : 0;
    // What the bin cannot take is deleted for good only after a warning.
    flags |= item.target == keyword::kRecycleBin ? FOF_ALLOWUNDO | FOF_WANTNUKEWARNING : 0;
    return flags;
}

template <UINT Operation>
void OperateOnFiles(const MacroItem& item, RunHost& /*host*/) {
    constexpr bool kNeedsTarget = Operation != FO_DELETE;
    std::wstring source = SourcePath(item.file);
    std::wstring target = kNeedsTarget ? TargetPath(Operation, source, item.target) : L"";
    if (source.empty() || (kNeedsTarget && target.empty())) {
        return;
    }
    if (!FitsFileOperation(Operation, source, target)) {
        return;
    }
    // Left to itself, the shell may take a folder that does not exist yet for the file's new name.
    if (target.ends_with(L'\\') && MatchesAnything(source)) {
        std::ignore = CreateFolders(target);
    }
    // Both are lists, which end with a second NUL.
    source += L'\0';
    target += L'\0';
    SHFILEOPSTRUCTW request{.wFunc = Operation,
                            .pFrom = source.c_str(),
                            .pTo = kNeedsTarget ? target.c_str() : nullptr,
                            .fFlags = FlagsOf(item)};
    const NamedSystemFolder view{source, target};
    SHFileOperationW(&request);
}

void Explore(const MacroItem& item, RunHost& host) {
    std::ignore = ShellExecuteFile(item.target, SW_SHOWDEFAULT, {}, {}, L"open", host.Owner());
}

void MakeFolder(const MacroItem& item, RunHost& /*host*/) {
    if (IsBlank(item.target) || IsBlank(item.file)) {
        return;
    }
    const std::wstring folder = RemoveBackslash(GetAbsolutePath(NewFolderPath(item.target, item.file)));
    if (!FitsNewFolder(folder)) {
        TellPathTooLong(folder, L"could not be created");
        return;
    }
    std::ignore = CreateFolders(folder);
}

constexpr KeywordRow<void (*)(const MacroItem&, RunHost&)> kOperations[] = {
    {keyword::kCopyFile, OperateOnFiles<FO_COPY>},
    {keyword::kCopyFolder, OperateOnFiles<FO_COPY>},
    {keyword::kMoveFile, OperateOnFiles<FO_MOVE>},
    {keyword::kMoveFolder, OperateOnFiles<FO_MOVE>},
    {keyword::kDeleteFile, OperateOnFiles<FO_DELETE>},
    {keyword::kDeleteFolder, OperateOnFiles<FO_DELETE>},
    {keyword::kRenameFile, OperateOnFiles<FO_RENAME>},
    {keyword::kRenameFolder, OperateOnFiles<FO_RENAME>},
    {keyword::kExplore, Explore},
    {keyword::kNewFolder, MakeFolder},
    {keyword::kFtpUpload, RunTransfer},
    {keyword::kFtpDownload, RunTransfer},
};

}  // namespace

void RunExplorerItem(const MacroItem& item, RunHost& host) {
    if (IsOldExplorerOperation(item.command)) {
        ui::ApiMsgBox(OldExplorerOperationMessage(item.command), MB_OKCANCEL);
    } else if (const auto operation = LookUp(kOperations, item.command)) {
        host.WaitDelay(item);
        (*operation)(item, host);
    }
}

}  // namespace orvelta::runner
