#include "common/store/machine_copy.h"

#include <algorithm>
#include <array>

#include "common/base/paths.h"
#include "common/store/stored_macro.h"
#include "common/system/system_paths.h"

namespace orvelta {

bool WriteMachineCopy(const std::wstring& name, CopyOccasion occasion) {
    using enum MacroValue;
    const StoredMacro macro(name);
    const StoredMacro copy(name, Hive::Machine);
    // The copy is not erased first: a scheduled run meanwhile would find nothing. The values go first, since
    // items without their Confirmation would run unasked.
    const auto copyValue = [&](MacroValue value) {
        const std::wstring text =
            value == RunLess && occasion == CopyOccasion::Scheduling ? L"" : macro.Read(value);
        return text.empty() ? copy.Delete(value) : copy.Write(value, text);
    };
    return std::ranges::all_of(
               std::array{Alert, Information, InfoWin, AppsCounter, Confirmation, Message, RunLess},
               copyValue) &&
           copy.ReplaceItems(macro.ReadItems(), 0);
}

bool DeleteMachineCopy(const std::wstring& name) {
    return StoredMacro(name, Hive::Machine).Erase();
}

std::wstring GetTasksFolder() {
    return GetWindowsDir() + L"Tasks\\";
}

std::wstring GetJobFilePath(const std::wstring& name) {
    return IsPlainFileName(name) ? Concat(GetTasksFolder(), name, L".job") : L"";
}

}  // namespace orvelta
