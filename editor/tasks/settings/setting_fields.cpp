#include "editor/tasks/settings/setting_fields.h"

#include "common/store/scrambling.h"
#include "editor/controls/memory_levels.h"

namespace orvelta::editor {
namespace {

using enum SettingKind;
using Help = ui::HelpTopic;

constexpr SettingEntry kEntries[] = {
    {L"Select Setting", Help::MoreSettings},
    {L"Alert", Help::Alert},
    {L"Change wallpaper", Help::ChangeWallpaper},
    {L"Cycle wallpapers", Help::CycleWallpapers, L"2. Cycle interval (hr:min:sec):"},
    {L"Delay (hour:minute:second)", Help::Delay, L"2. Configure only a delay in hours, minutes and seconds:"},
    {L"Eject the following CD drive:", Help::EjectDrive},
    {L"Close the following CD drive:", Help::CloseDrive},
    {L"Free RAM", Help::FreeRam},
    {L"Minimize all windows", Help::MinimizeAll},
    {L"Screen capture", Help::ScreenCapture},
    {L"Shutdown", Help::Shutdown},
    {L"Password", Help::Password},
};
static_assert(std::size(kEntries) == static_cast<size_t>(Password) + 1);

constexpr std::pair<const wchar_t*, SettingKind> kKindOfCommand[] = {
    {keyword::kEject, EjectDrive},       {keyword::kClose, CloseDrive},
    {keyword::kMinimize, MinimizeAll},   {keyword::kDefault, Shutdown},
    {keyword::kForce, Shutdown},         {keyword::kDelay, Delay},
    {keyword::kFreeRam, FreeRam},        {keyword::kWallpaper, ChangeWallpaper},
    {keyword::kRandom, CycleWallpapers}, {keyword::kSort, CycleWallpapers},
    {keyword::kScreen, ScreenCapture},   {keyword::kWindow, ScreenCapture},
};

// `file` is asked first: an old password item holds the plain password, which may be any word, in `command`.
SettingKind KindOf(const MacroItem& item) {
    if (item.file == keyword::kPassword) {
        return Password;
    }
    if (item.file == keyword::kAlert) {
        return Alert;
    }
    for (const auto& [command, kind] : kKindOfCommand) {
        if (item.command == command) {
            return kind;
        }
    }
    return None;
}

MacroItem SettingItem(const std::wstring& file, const std::wstring& command, const std::wstring& delay,
                      const std::wstring& target = keyword::kUnused) {
    return {.module = KindKeyword(TaskKind::Command),
            .file = file,
            .command = command,
            .target = target,
            .delay = delay};
}

MacroItem CycleItem(const CycleFields& cycle, const std::wstring& interval) {
    return {.module = KindKeyword(TaskKind::Cycle),
            .file = keyword::kCycleWallpapers,
            .command = cycle.random ? keyword::kRandom : keyword::kSort,
            .target = cycle.folder,
            .window = cycle.stretch ? keyword::kStretch : keyword::kAuto,
            .delay = interval == kNoDelay ? kDefaultCycleInterval : interval,
            .wait = cycle.changeAtStart ? keyword::kNo : keyword::kYes,
            .overwrite = cycle.balloon ? keyword::kShowBalloon : keyword::kNoBalloon};
}

MacroItem WallpaperItem(const WallpaperFields& wallpaper, const std::wstring& delay) {
    MacroItem item = SettingItem(keyword::kChangeWallpaper, keyword::kWallpaper, delay, wallpaper.path);
    item.window = FormatWallpaperPosition(wallpaper.position);
    return item;
}

MacroItem PasswordItem(const std::wstring& password, const std::wstring& delay) {
    MacroItem item = SettingItem(keyword::kPassword, ScramblePassword(password).value_or(L""), delay);
    item.overwrite = std::to_wstring(password.size());
    return item;
}

}  // namespace

std::span<const SettingEntry> SettingEntries() {
    return kEntries;
}

SettingFields SettingFields::FromItem(const MacroItem& item) {
    SettingFields fields{.kind = KindOf(item), .hasDelay = ParseDelay(item.delay).count() > 0};
    switch (fields.kind) {
        case Alert:
            fields.alert = {item.command, item.target};
            break;
        case ChangeWallpaper:
            fields.wallpaper = {item.target,
                                ParseWallpaperPosition(item.window).value_or(WallpaperPosition::Stretch)};
            break;
        case CycleWallpapers:
            fields.cycle = {.folder = item.target,
                            .stretch = item.window == keyword::kStretch,
                            .random = item.command == keyword::kRandom,
                            .balloon = item.overwrite == keyword::kShowBalloon,
                            .changeAtStart = item.wait == keyword::kNo};
            break;
        case EjectDrive:
        case CloseDrive:
            fields.drive = item.target;
            break;
        case FreeRam:
            fields.memoryLevel = item.target;
            break;
        case ScreenCapture:
            fields.capture = CaptureFields::FromItem(item);
            break;
        case Shutdown:
            fields.shutdown = item.command;
            break;
        case Password:
            fields.password = ReadItemPassword(item);
            break;
        default:
            break;
    }
    return fields;
}

Refusal SettingFields::Check(EditorMode mode) const {
    switch (kind) {
        case None:
            return L"";
        case Delay:
            return RefuseIf(!hasDelay, mode == EditorMode::Add ? L"Please, configure a delay!"
                                                               : L"Please, configure the delay!");
        case ChangeWallpaper:
            return RefuseIf(wallpaper.path.empty(), L"Please, select a file!");
        case CycleWallpapers:
            return RefuseIf(cycle.folder.empty(), L"Please, select a folder!");
        case ScreenCapture:
            return RefuseIf(capture.path.empty(), L"Please, press Save As to create a file!");
        case EjectDrive:
        case CloseDrive:
            return RefuseIf(drive.empty(), L"Please, select a drive!");
        case Password:
            return !password || password->empty() ? L"Please, enter a password!"
                                                  : RefuseUnstorablePassword(*password);
        default:
            return std::nullopt;
    }
}

MacroItem SettingFields::ToItem(const std::wstring& delay) const {
    switch (kind) {
        case Alert:
            return SettingItem(keyword::kAlert, alert.command, delay, alert.text);
        case ChangeWallpaper:
            return WallpaperItem(wallpaper, delay);
        case CycleWallpapers:
            return CycleItem(cycle, delay);
        case Delay:
            return SettingItem(keyword::kDelaySetting, keyword::kDelay, delay);
        case EjectDrive:
            return SettingItem(keyword::kCdDrive, keyword::kEject, delay, drive);
        case CloseDrive:
            return SettingItem(keyword::kCdDrive, keyword::kClose, delay, drive);
        case FreeRam:
            return FreeRamItem(memoryLevel, delay);
        case MinimizeAll:
            return SettingItem(keyword::kMinimizeAllWindows, keyword::kMinimize, delay, keyword::kAllWindows);
        case ScreenCapture:
            return capture.ToItem(delay);
        case Shutdown:
            return SettingItem(keyword::kShutdown, shutdown, delay);
        case Password:
            return PasswordItem(password.value_or(L""), delay);
        case None:
            break;
    }
    return {};
}

}  // namespace orvelta::editor
