#include "taskprograms/watch/watch_window.h"

#include <tuple>

#include "common/base/paths.h"
#include "common/base/text_list.h"
#include "common/system/files.h"
#include "common/system/processes.h"
#include "common/system/shell.h"
#include "common/ui/start_up.h"
#include "taskprograms/task_start.h"

namespace orvelta::watch {
namespace {

constexpr std::chrono::milliseconds kFolderPollInterval(500);
constexpr std::chrono::seconds kBurstLength(1);

std::wstring Lines(const TextList& lines) {
    return Join(lines, kLineBreak);
}

}  // namespace

frmWatch::frmWatch(MacroItem item) : ResidentForm(L"Watch", L"Orvelta Watch"), item_(std::move(item)) {
    folderWatcher_.ChangeDetected = [this](DWORD) { OnFolderChanged(); };
    Icon().onLeftClick = [this] { ShowSettings(); };
    Icon().Add();
    if (ShowsBalloons()) {
        ShowSettings();
    }
    ui::ReloadForm(*this);
    StartWatching();
}

void frmWatch::StartWatching() {
    paused_ = false;
    if (WatchesFolder()) {
        StartFolderWatch();
    } else {
        RefreshProcessList();
        processTimer_.Start(ParseInterval(item_.delay));
    }
}

void frmWatch::StopWatching() {
    paused_ = true;
    processTimer_.Stop();
    folderWatcher_.StopWatch();
}

void frmWatch::RefreshProcessList() {
    processNames_.clear();
    for (const RunningProcess& process : ListProcesses()) {
        processNames_.push_back(ToLower(process.exeName));
    }
}

bool frmWatch::IsProcessConditionMet() const {
    // An empty list is a snapshot that failed, not a machine on which everything has ended.
    if (processNames_.empty()) {
        return false;
    }
    const bool runs = CountListItems(processNames_, item_.file) > 0;
    return item_.command == (runs ? keyword::kIfItStarts : keyword::kIfItEnds);
}

// The list that is tested was taken one interval earlier.
void frmWatch::PollProcesses() {
    if (!IsProcessConditionMet()) {
        RefreshProcessList();
    } else if (StartTarget()) {
        StopWatching();
        const wchar_t* event = item_.command == keyword::kIfItStarts ? L" was started!" : L" was ended!";
        Announce(ui::kPausedIcon, Lines({item_.file + event, L"Executing: " + ExtractFileName(item_.target),
                                         L"Watch paused!", L"Right click here to Start it again!"}));
    }
}

void frmWatch::StartFolderWatch() {
    if (!PathExists(Trim(item_.file))) {
        task::ShowFailure(L"Invalid folder to watch.", kTitle);
    } else if (!folderWatcher_.StartWatch(item_.file, kFolderPollInterval)) {
        task::ShowFailure(L"An error occured.  Unable to watch directory.", kTitle);
    }
}

void frmWatch::OnFolderChanged() {
    if (burstTimer_.IsRunning() || !StartTarget()) {
        return;
    }
    if (ShowsBalloons()) {
        Icon().ShowBalloon(
            Lines({item_.file + L" content was changed!", L"Executing: " + ExtractFileName(item_.target)}));
    }
    burstTimer_.Start(kBurstLength);
}

bool frmWatch::StartTarget() {
    const ui::ComApartment apartment;
    std::ignore = ShellOpen(item_.target, {}, ExtractFolderPath(item_.target), SW_SHOWNORMAL, Handle());
    if (!KeepsWatching()) {
        QuitProgram();
    }
    return !IsClosed();
}

void frmWatch::ShowSettings() {
    Icon().ShowBalloon(
        Lines({L"Watch: " + item_.file, L"Command: " + item_.command, L"Watch every: " + item_.delay,
               L"Then start: " + ExtractFileName(item_.target)}));
}

void frmWatch::Announce(const wchar_t* image, const std::wstring& text) {
    if (ShowsBalloons()) {
        Icon().SetImage(image);
        Icon().ShowBalloon(text);
    }
}

ui::Menu frmWatch::IconMenu() {
    return {
        {.caption = L"&Pause Cycle", .action = [this] { Pause(); }, .checked = paused_},
        {.caption = L"&Start Cycle", .action = [this] { Resume(); }, .checked = !paused_},
        {},
        {.caption = L"&Exit", .action = [this] { QuitProgram(); }},
    };
}

void frmWatch::Pause() {
    StopWatching();
    Announce(ui::kPausedIcon, L"Watch paused!");
}

void frmWatch::Resume() {
    StartWatching();
    Announce(ui::kProgramIcon, L"Watch started!");
}

}  // namespace orvelta::watch
