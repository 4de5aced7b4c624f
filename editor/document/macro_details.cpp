#include "editor/document/macro_details.h"

#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "editor/document/schedule/schedule_ending.h"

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
    MacroDetails details{
        .name = name, .hotKey = macro.Read(MacroValue::HotKey), .scheduled = macro.IsScheduled()};
    if (details.scheduled && !FileExists(GetJobFilePath(name))) {
        ForgetSchedule(name);
        details.scheduled = false;
    }
    return details;
}

}  // namespace orvelta::editor
