#include "editor/document/schedule/schedule_ending.h"

#include <tuple>

#include "common/store/machine_copy.h"
#include "common/store/stored_macro.h"
#include "common/system/file_in_use.h"
#include "common/system/files.h"
#include "common/system/shell.h"

namespace orvelta::editor {

bool EndSchedule(const std::wstring& name, JobFile job) {
    // The shell would first offer to delete such a file for good, and only then fail.
    if (IsJobProtected(name)) {
        return false;
    }
    const std::wstring path = GetJobFilePath(name);
    if (FileExists(path) && !(job == JobFile::Recycle ? RecycleFile(path) : RemoveFile(path))) {
        return false;
    }
    ForgetSchedule(name);
    return true;
}

bool IsJobProtected(const std::wstring& name) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const std::wstring path = GetJobFilePath(name);
    const auto openToDelete = [&] {
        return static_cast<bool>(
            KernelHandle(CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr)));
    };
    return FileExists(path) && !RetryWhileInUse(openToDelete);
}

void ForgetSchedule(const std::wstring& name) {
    std::ignore = DeleteMachineCopy(name);
    std::ignore = StoredMacro(name).Delete(MacroValue::Scheduled);
}

}  // namespace orvelta::editor
