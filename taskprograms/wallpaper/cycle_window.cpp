#include "taskprograms/wallpaper/cycle_window.h"

#include <algorithm>
#include <random>
#include <tuple>

#include "common/base/paths.h"
#include "common/system/error_text.h"
#include "common/system/pictures.h"
#include "common/system/wallpaper.h"
#include "common/ui/start_up.h"
#include "taskprograms/task_start.h"
#include "taskprograms/wallpaper/picture_scan.h"

namespace orvelta::wallpaper {
namespace {

// A picture that cannot be loaded leaves the wallpaper as it is for one turn.
void SetWallpaperAuto(const std::wstring& path) {
    std::ignore = SetWallpaper(path, ChooseWallpaperPosition(ReadImageSize(path)));
}

void SetWallpaperStretched(const std::wstring& path) {
    std::ignore = SetWallpaper(path, WallpaperPosition::Stretch);
}

}  // namespace

Form1::Form1(MacroItem item) : ResidentForm(L"Cycle Wallpaper", {}), item_(std::move(item)) {
    Icon().Add();
    BuildPictureList();
    if (item_.wait == keyword::kNo) {
        ChangeNow();
    }
    StartInterval();
}

void Form1::BuildPictureList() {
    clsScanDir scan;
    if (const DWORD error = scan.scanDir(item_.target); error != ERROR_SUCCESS) {
        task::ShowFailure(Concat(DescribeFileError(error, item_.target, L"could not be read"), L' ',
                                 std::to_wstring(error)),
                          kTitle);
    }
    pictures_ = scan.Pictures();
    if (item_.command == keyword::kRandom) {
        ShuffleList();
    }
}

void Form1::ShuffleList() {
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    std::ranges::shuffle(pictures_, std::mt19937_64(clock));
}

void Form1::StartInterval() {
    cycleTimer_.Start(ParseInterval(item_.delay));
}

void Form1::OnIntervalPassed() {
    ChangeNow();
    // A picture that is slow to load must not shorten its own time on the desktop.
    if (cycleTimer_.IsRunning()) {
        StartInterval();
    }
}

void Form1::ChangeNow() {
    if (pictures_.empty()) {
        return;
    }
    const std::wstring& path = pictures_[nextPicture_];
    nextPicture_ = (nextPicture_ + 1) % pictures_.size();
    if (item_.overwrite == keyword::kShowBalloon) {
        Icon().ShowBalloon(Concat(L"Changing wallpaper to ", ExtractFileName(path), kLineBreak,
                                  L"Cycle interval: ", item_.delay));
    }
    if (item_.window == keyword::kAuto) {
        SetWallpaperAuto(path);
    } else {
        SetWallpaperStretched(path);
    }
    ui::ReloadForm(*this);
}

ui::Menu Form1::IconMenu() {
    return {
        {L"&Change Now", [this] { ChangeNow(); }}, {}, {L"&Pause Cycle", [this] { Pause(); }},
        {L"&Start Cycle", [this] { Resume(); }},   {}, {L"&Exit", [this] { QuitProgram(); }},
    };
}

void Form1::Pause() {
    cycleTimer_.Stop();
    Icon().SetImage(ui::kPausedIcon);
    Icon().ShowBalloon(L"Wallpaper cycle paused!");
}

void Form1::Resume() {
    StartInterval();
    Icon().SetImage(ui::kProgramIcon);
    Icon().ShowBalloon(L"Wallpaper cycle started!");
}

}  // namespace orvelta::wallpaper
