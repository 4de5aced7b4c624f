#include "editor/document/macro_details.h"

#include <tuple>

#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"

namespace orvelta::editor {

std::wstring MacroDetails::NameText() const {
    return MacroCaption(name);
}

std::wstring MacroDetails::FavoriteText() const {
    return hotKey.empty() ? L"Favorite: no" : L"Favorite: yes";
}

std::wstring MacroDetails::HotKeyText() const {
    return L"Hot key: " + (hotKey.empty() ? L"none" : hotKey);
}

std::wstring MacroDetails::ScheduleText() const {
    return scheduled ? L"Scheduled: Yes" : L"Scheduled: No";
}

MacroDetails RefreshDetails(const std::wstring& name) {
    const StoredMacro macro(name);
    MacroDetails details{.name = name,
                         .hotKey = macro.Read(MacroValue::HotKey),
                         .scheduled = macro.Read(MacroValue::Scheduled) == keyword::kYes};
    if (details.scheduled && !FileExists(GetJobFilePath(name))) {
        ForgetSchedule(name);
        details.scheduled = false;
    }
    return details;
}

void ForgetSchedule(const std::wstring& name) {
    std::ignore = DeleteMachineCopy(name);
    std::ignore = StoredMacro(name).Delete(MacroValue::Scheduled);
}

}  // namespace orvelta::editor
