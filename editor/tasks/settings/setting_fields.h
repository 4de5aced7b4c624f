#pragma once

#include <span>

#include "common/base/wallpaper_position.h"
#include "common/ui/help.h"
#include "editor/controls/capture_fields.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

// In list order.
enum class SettingKind {
    None,
    Alert,
    ChangeWallpaper,
    CycleWallpapers,
    Delay,
    EjectDrive,
    CloseDrive,
    FreeRam,
    MinimizeAll,
    ScreenCapture,
    Shutdown,
    Password,
};

struct SettingEntry {
    const wchar_t* name;
    ui::HelpTopic help;
    const wchar_t* delayLabel = L"2. Delay (hr:min:sec):";
};

// One for each SettingKind.
std::span<const SettingEntry> SettingEntries();

inline constexpr wchar_t kDefaultCycleInterval[] = L"00:05:00";

struct AlertFields {
    std::wstring command = keyword::kSkipAll;
    std::wstring text;
};

struct WallpaperFields {
    std::wstring path;
    WallpaperPosition position = WallpaperPosition::Stretch;
};

struct CycleFields {
    std::wstring folder;
    bool stretch = false;
    bool random = false;
    bool balloon = false;
    bool changeAtStart = false;
};

// Only the fields of the chosen kind go into the item.
struct SettingFields {
    SettingKind kind = SettingKind::None;
    bool hasDelay = false;

    AlertFields alert;
    WallpaperFields wallpaper;
    CycleFields cycle;
    std::wstring drive;
    std::wstring memoryLevel;
    CaptureFields capture;
    std::wstring shutdown = keyword::kDefault;
    // Without a value when the stored text is damaged.
    std::optional<std::wstring> password = L"";

    static SettingFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;
};

}  // namespace orvelta::editor
