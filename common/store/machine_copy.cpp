#include "common/store/machine_copy.h"

#include "common/base/paths.h"
#include "common/store/stored_macro.h"
#include "common/system/system_paths.h"

namespace orvelta {

bool WriteMachineCopy(const std::wstring& name, CopyOccasion occasion) {
    using enum MacroValue;
    const StoredMacro macro(name);
    const StoredMacro copy(name, Hive::Machine);
    // The values go first: items without their Confirmation would run unasked.
    return copy.Erase() &&
           copy.CopyValuesFrom(macro, {Alert, Information, InfoWin, AppsCounter, Confirmation, Message}) &&
           (occasion == CopyOccasion::Scheduling || copy.CopyValuesFrom(macro, {RunLess})) &&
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
