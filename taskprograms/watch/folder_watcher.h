#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "common/ui/timer.h"

namespace orvelta::watch {

// The bits of a change type.
inline constexpr DWORD kFileNameChanged = 1;
inline constexpr DWORD kSizeChanged = 2;
inline constexpr DWORD kLastWriteChanged = 4;
inline constexpr DWORD kFolderNameChanged = 8;

struct WatchOptions {
    bool startSuspended = false;
    bool watchSubTree = false;
};

// Turns the file system's notifications for one folder into ChangeDetected.
class cWatchForChanges {
public:
    // The polls run on a timer of the owner.
    explicit cWatchForChanges(ui::Window& owner);

    // While it is set, changes are kept for later.
    bool SuspendWatch = false;

    // Ends the watch before it. False leaves nothing watched.
    [[nodiscard]] bool StartWatch(const std::wstring& folder, std::chrono::milliseconds interval,
                                  WatchOptions options = {});

    // Also lets go of the folder. Safe at any time, ChangeDetected included.
    void StopWatch();

    // At most once for each poll, with every kind of change since the one before.
    std::function<void(DWORD changeType)> ChangeDetected;

    void PollChanges();

private:
    using ChangeHandle = UniqueHandle<HANDLE, FindCloseChangeNotification>;

    static DWORD TestChangeHandle(ChangeHandle& handle, DWORD bit);

    std::array<ChangeHandle, 4> handles_;
    ui::Timer pollTimer_;
};

}  // namespace orvelta::watch
