#include "taskprograms/watch/folder_watcher.h"

#include <tuple>

#include "common/system/named_system_folder.h"
#include "common/system/privileges.h"

namespace orvelta::watch {
namespace {

struct ChangeKind {
    DWORD filter;
    DWORD bit;
};

// A notification does not say which of its filters fired, so each kind has a handle of its own.
constexpr std::array kChangeKinds = {
    ChangeKind{FILE_NOTIFY_CHANGE_FILE_NAME, kFileNameChanged},
    ChangeKind{FILE_NOTIFY_CHANGE_SIZE, kSizeChanged},
    ChangeKind{FILE_NOTIFY_CHANGE_LAST_WRITE, kLastWriteChanged},
    ChangeKind{FILE_NOTIFY_CHANGE_DIR_NAME, kFolderNameChanged},
};

}  // namespace

cWatchForChanges::cWatchForChanges(ui::Window& owner) : pollTimer_(owner, [this] { PollChanges(); }) {}

bool cWatchForChanges::StartWatch(const std::wstring& folder, std::chrono::milliseconds interval,
                                  WatchOptions options) {
    StopWatch();
    // Most folders can be watched without them.
    std::ignore = EnableFolderWatchPrivileges();

    bool complete = true;
    const NamedSystemFolder view{folder};
    for (size_t kind = 0; kind < kChangeKinds.size(); ++kind) {
        handles_[kind].Reset(
            FindFirstChangeNotificationW(folder.c_str(), options.watchSubTree, kChangeKinds[kind].filter));
        complete = complete && handles_[kind];
    }
    pollTimer_.Start(interval);
    if (!complete || !pollTimer_.IsRunning()) {
        StopWatch();
        return false;
    }
    SuspendWatch = options.startSuspended;
    return true;
}

void cWatchForChanges::StopWatch() {
    pollTimer_.Stop();
    handles_ = {};
    SuspendWatch = false;
}

void cWatchForChanges::PollChanges() {
    if (SuspendWatch) {
        return;
    }
    DWORD changeType = 0;
    for (size_t kind = 0; kind < kChangeKinds.size(); ++kind) {
        changeType |= TestChangeHandle(handles_[kind], kChangeKinds[kind].bit);
    }
    if (changeType != 0 && ChangeDetected) {
        ChangeDetected(changeType);
    }
}

DWORD cWatchForChanges::TestChangeHandle(ChangeHandle& handle, DWORD bit) {
    if (!handle || WaitForSingleObject(handle.Get(), 0) != WAIT_OBJECT_0) {
        return 0;
    }
    // Once the folder is gone the handle cannot be armed again, and might report a change at every poll.
    if (!FindNextChangeNotification(handle.Get())) {
        handle.Reset();
    }
    return bit;
}

}  // namespace orvelta::watch
