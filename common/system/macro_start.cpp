#include "common/system/macro_start.h"

#include "common/base/program_call.h"
#include "common/base/text.h"
#include "common/system/file_types.h"
#include "common/system/installation.h"
#include "common/system/processes.h"
#include "common/system/shell.h"

namespace orvelta {

// The shell's success alone proves nothing: a type that another program has taken opens the file in that one.
DWORD StartMacroFile(const std::wstring& pointerPath, HWND owner) {
    if (OpensMacroFilesWithThisRunner() && ShellOpen(pointerPath, {}, {}, SW_SHOWNORMAL, owner)) {
        return ERROR_SUCCESS;
    }
    const KernelHandle runner =
        StartProcess(JoinCommandLine(InstalledFile(kRunnerProgram), Quoted(pointerPath)));
    return runner ? ERROR_SUCCESS : GetLastError();
}

}  // namespace orvelta
