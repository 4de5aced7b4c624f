#include "runner/executors/setting_item.h"

#include <tuple>

#include "common/base/launch_limits.h"
#include "common/system/files.h"
#include "common/system/wallpaper.h"
#include "runner/executors/alerts.h"
#include "runner/executors/capture.h"
#include "runner/executors/keyword_table.h"
#include "runner/executors/machine_actions.h"
#include "runner/executors/path_refusal.h"

namespace orvelta::runner {
namespace {

using Setting = void (*)(const MacroItem&, RunHost&);

void Eject(const MacroItem& item, RunHost& /*host*/) {
    if (!item.target.empty()) {
        OpenCdDoor(item.target.front());
    }
}

// Opening the door is what opens the device that the closing commands name.
void CloseDrive(const MacroItem& item, RunHost& /*host*/) {
    if (!item.target.empty()) {
        OpenCdDoor(item.target.front());
        CloseCdDoor(item.target.front());
    }
}

// Windows reads no picture of a longer path.
void ChangeWallpaper(const MacroItem& item, RunHost& /*host*/) {
    if (const std::wstring picture = GetAbsolutePath(item.target); !FitsPath(picture)) {
        TellPathTooLong(picture, L"could not be read");
        return;
    }
    std::ignore = SetWallpaper(item.target, ParseWallpaperPosition(item.window));
}

void AskPassword(const MacroItem& item, RunHost& host) {
    if (!host.AskPassword(ReadItemPassword(item))) {
        host.Control().Stop();
    }
}

constexpr KeywordRow<Setting> kSettings[] = {
    {keyword::kEject, Eject},
    {keyword::kClose, CloseDrive},
    {keyword::kDelay, [](const MacroItem&, RunHost&) {}},
    {keyword::kMinimize, [](const MacroItem&, RunHost&) { MinimizeAllWindows(); }},
    {keyword::kDefault, [](const MacroItem&, RunHost&) { ShutDownWindows(Shutdown::EndHungPrograms); }},
    {keyword::kForce, [](const MacroItem&, RunHost&) { ShutDownWindows(Shutdown::EndAllPrograms); }},
    {keyword::kSkipItem, AskAboutNextItem},
    {keyword::kSkipAll, AskAboutRest},
    {keyword::kReminder, ShowReminder},
    {keyword::kScreen, RunCapture},
    {keyword::kWindow, RunCapture},
    {keyword::kFreeRam, [](const MacroItem& item, RunHost&) { FreeMemory(item.target); }},
    {keyword::kWallpaper, ChangeWallpaper},
};

}  // namespace

void RunSettingItem(const MacroItem& item, RunHost& host) {
    // The command of a password item is its password, which may spell any operation.
    const std::optional<Setting> setting =
        item.file == keyword::kPassword ? AskPassword : LookUp(kSettings, item.command);
    if (setting) {
        host.WaitDelay(item);
        (*setting)(item, host);
    }
}

}  // namespace orvelta::runner
