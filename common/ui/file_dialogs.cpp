#include "common/ui/file_dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/api_values.h"
#include "common/system/files.h"
#include "common/system/late_function.h"
#include "common/system/named_system_folder.h"
#include "common/system/system_paths.h"
#include "common/ui/system_folder_dialog.h"

namespace orvelta::ui {
namespace {

using ItemListHandle = UniqueHandle<PIDLIST_ABSOLUTE, ILFree>;

constexpr std::wstring_view kNul{L"\0", 1};

std::wstring TrimApiString(std::wstring_view buffer) {
    return StripNull(buffer);
}

// Left to themselves, the dialogs of the two widths start in different folders, and Windows' own choice
// depends on what it remembers of earlier dialogs and on the folder the program was started in. Both start
// in the user's documents, where Windows' dialogs start the first time.
FileDialog WithStartFolder(FileDialog dialog) {
    if (dialog.initialFolder.empty()) {
        dialog.initialFolder = GetSpecialFolder(CSIDL_PERSONAL);
    }
    return dialog;
}

std::optional<std::wstring> AskForFile(HWND owner, const FileDialog& dialog, DWORD flags,
                                       const char* function) {
    const std::wstring filter = ToApiFilter(dialog.filter);
    const std::wstring extension = Trim(dialog.defaultExtension, L".");
    std::wstring path(MAX_PATH, L'\0');
    OPENFILENAMEW record{.lStructSize = sizeof record,
                         .hwndOwner = owner,
                         .lpstrFilter = filter.c_str(),
                         .nFilterIndex = 1,
                         .lpstrFile = path.data(),
                         .nMaxFile = static_cast<DWORD>(path.size()),
                         .lpstrInitialDir = PointerOrNull(dialog.initialFolder),
                         .lpstrTitle = PointerOrNull(dialog.title),
                         // The folder that a program is in cannot be deleted or renamed by a macro.
                         .Flags = flags | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                         .lpstrDefExt = PointerOrNull(extension)};
    const auto show = LateFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", function);
    if (!show || !show(&record)) {
        return std::nullopt;
    }
    return TrimApiString(path);
}

}  // namespace

std::optional<std::wstring> ShowOpenDialog(HWND owner, const FileDialog& asked) {
    const FileDialog dialog = WithStartFolder(asked);
    std::optional<std::wstring> path =
        IsSystemFolderRedirected()
            ? AskShowingTheRealSystemFolder(owner, DialogChoice::kFileToOpen, dialog)
            : AskForFile(owner, dialog, dialog.mustExist ? OFN_FILEMUSTEXIST : 0, "GetOpenFileNameW");
    // This dialog can be relied on to add the extension only when that names a file that exists.
    if (path && !dialog.defaultExtension.empty() && GetFileName(*path).find(L'.') == std::wstring::npos &&
        !FileExists(*path)) {
        *path += L'.' + Trim(dialog.defaultExtension, L".");
    }
    return path;
}

std::optional<std::wstring> ShowSaveDialog(HWND owner, const FileDialog& asked) {
    const FileDialog dialog = WithStartFolder(asked);
    if (IsSystemFolderRedirected()) {
        return AskShowingTheRealSystemFolder(owner, DialogChoice::kFileToSave, dialog);
    }
    return AskForFile(owner, dialog, OFN_OVERWRITEPROMPT, "GetSaveFileNameW");
}

std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& title) {
    if (IsSystemFolderRedirected()) {
        return AskShowingTheRealSystemFolder(owner, DialogChoice::kFolder, {.title = title});
    }
    BROWSEINFOW record{.hwndOwner = owner, .lpszTitle = title.c_str(), .ulFlags = BIF_RETURNONLYFSDIRS};
    const ItemListHandle item(SHBrowseForFolderW(&record));
    std::wstring path(MAX_PATH, L'\0');
    if (!item || !SHGetPathFromIDListW(item.Get(), path.data())) {
        return std::nullopt;
    }
    return TrimApiString(path);
}

std::wstring ToApiFilter(std::wstring_view filter) {
    std::wstring parts = Concat(filter, kNul, kNul);
    std::ranges::replace_if(
        parts, [](wchar_t c) { return c == L'|' || c == L':'; }, L'\0');
    return parts;
}

std::wstring GetFilterPair(std::wstring_view apiFilter, size_t number) {
    const TextList parts = Split(apiFilter, kNul);
    if (number == 0 || number > parts.size() / 2 || parts[number * 2 - 2].empty()) {
        return {};
    }
    return Concat(parts[number * 2 - 2], kNul, parts[number * 2 - 1]);
}

}  // namespace orvelta::ui
