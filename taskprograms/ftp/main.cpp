#include <windows.h>

#include <cstdlib>
#include <utility>

#include "common/ui/start_up.h"
#include "taskprograms/ftp/ftp_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    using namespace orvelta;
    std::optional<task::Task> item = task::LoadTask(commandLine, ftp::kProgramTitle, ftp::IsTransferItem,
                                                    task::Search::UserStoreThenMachineCopy);
    if (!item) {
        return task::kNoTaskExitCode;
    }
    ui::InitControlClasses();
    return ftp::frmFTP(std::move(*item)).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
