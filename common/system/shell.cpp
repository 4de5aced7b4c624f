#include "common/system/shell.h"

#include <shellapi.h>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/api_values.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"
#include "common/system/path_as_read.h"

namespace orvelta {
namespace {

std::optional<KernelHandle> Execute(const std::wstring& verb, const std::wstring& file,
                                    const std::wstring& parameters, const std::wstring& folder, int show,
                                    HWND owner) {
    if (Unquoted(file).empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);  // The shell would open the current folder.
        return std::nullopt;
    }
    // The shell expands the variables of both, which is what counts.
    if (!FitsShell(ExpandVariables(file), parameters, ExpandVariables(folder))) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return std::nullopt;
    }
    // Without NOASYNC the request is lost when our program ends right after it. Variables are expanded in
    // the file and the folder on every version of Windows, as whether it lies in the system folder is
    // decided.
    SHELLEXECUTEINFOW request{
        .cbSize = sizeof request,
        .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_DOENVSUBST,
        .hwnd = owner,
        .lpVerb = PointerOrNull(verb),
        .lpFile = file.c_str(),
        .lpParameters = PointerOrNull(parameters),
        .lpDirectory = PointerOrNull(folder),
        .nShow = show,
    };
    const NamedSystemFolder view = NamedSystemFolder::ForShell(file, folder);
    if (!ShellExecuteExW(&request)) {
        return std::nullopt;
    }
    return KernelHandle(request.hProcess);
}

// Beside * and ?, the file system reads <, > and " as wildcards, and a NUL would begin a second path.
// Windows drops trailing dots and blanks, so that "folder\ " would name the folder itself.
bool NamesOneEntry(std::wstring_view path) {
    using namespace std::string_view_literals;
    return !path.empty() && path.find_first_of(L"*?<>\"\0"sv) == path.npos && !path.ends_with(L'.') &&
           !path.ends_with(L' ');
}

}  // namespace

bool ShellOpen(const std::wstring& file, const std::wstring& parameters, const std::wstring& folder, int show,
               HWND owner) {
    return ShellStart(file, parameters, folder, show, owner).has_value();
}

std::optional<KernelHandle> ShellStart(const std::wstring& file, const std::wstring& parameters,
                                       const std::wstring& folder, int show, HWND owner) {
    return Execute(L"", file, parameters, folder, show, owner);
}

bool ShellExecuteFile(const std::wstring& file, int show, const std::wstring& parameters,
                      const std::wstring& folder, const std::wstring& verb, HWND owner) {
    if (parameters.empty() && folder.empty()) {
        show = SW_SHOWNORMAL;
    } else if (ContainsNoCase(file, L".exe")) {
        show = SW_HIDE;
    }
    return Execute(verb, file, parameters, folder, show, owner).has_value();
}

bool RecycleFile(const std::wstring& path, Progress progress) {
    // The shell deletes a relative path for good, even when asked to allow undoing.
    const std::wstring absolute = RemoveBackslash(GetAbsolutePath(path));
    if (!NamesOneEntry(path) || absolute.ends_with(L':') || !FitsPath(absolute) || !PathExists(absolute)) {
        return false;
    }
    const std::wstring list = absolute + L'\0';
    SHFILEOPSTRUCTW operation{
        .wFunc = FO_DELETE,
        .pFrom = list.c_str(),
        .fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_NOERRORUI,
    };
    operation.fFlags |= progress == Progress::Shown ? FOF_SIMPLEPROGRESS : FOF_SILENT;
    // The result is 0 after a cancel as well.
    const NamedSystemFolder view{absolute};
    return SHFileOperationW(&operation) == 0 && !PathExists(absolute);
}

}  // namespace orvelta
