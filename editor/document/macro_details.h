#pragma once

#include <string>

namespace orvelta::editor {

// What the side panel tells of a macro.
struct MacroDetails {
    std::wstring name;
    std::wstring hotKey;
    bool scheduled = false;

    std::wstring NameText() const;
    std::wstring FavoriteText() const;
    std::wstring HotKeyText() const;
    std::wstring ScheduleText() const;
};

// A schedule whose job file has been deleted ends here.
MacroDetails RefreshDetails(const std::wstring& name);

}  // namespace orvelta::editor
