#include "common/system/macro_start.h"

#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/error_text.h"
#include "common/system/file_types.h"
#include "common/system/installation.h"
#include "common/system/processes.h"
#include "common/system/shell.h"

namespace orvelta {
namespace {

DWORD StartRunner(std::wstring_view parameters) {
    const KernelHandle runner = StartProcess(JoinCommandLine(InstalledFile(kRunnerProgram), parameters));
    return runner ? ERROR_SUCCESS : GetLastError();
}

}  // namespace

// The shell's success alone proves nothing: a type that another program has taken opens the file in that one.
DWORD StartMacroFile(const std::wstring& pointerPath, HWND owner) {
    if (OpensMacroFilesWithThisRunner() && ShellOpen(pointerPath, {}, {}, SW_SHOWNORMAL, owner)) {
        return ERROR_SUCCESS;
    }
    return StartRunner(Quoted(pointerPath));
}

DWORD StartMacroByName(std::wstring_view name) {
    return StartRunner(Concat(L'/', name));
}

std::wstring RunFailureMessage(std::wstring_view caption, DWORD error) {
    return Concat(Quoted(caption), L" could not be run.", kLineBreak,
                  DescribeFileError(error, InstalledFile(kRunnerProgram), L"could not be started"));
}

}  // namespace orvelta
