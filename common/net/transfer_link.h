#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/system/pending_file.h"

namespace orvelta::net {

// What a worker throws to end its transfer. The reason is a whole sentence for the user.
struct TransferFailure {
    std::wstring reason;
};

struct TransferProgress {
    std::uint64_t done = 0;
    // 0 when it is not known.
    std::uint64_t total = 0;
};

struct TransferOutcome {
    std::uint64_t bytes = 0;
    std::optional<std::wstring> failure;
};

// All that a worker thread and its window share. The file being received is in here, so that the window can
// discard it while the worker is stuck in a call.
class TransferLink {
public:
    using Event = std::function<void()>;

    // The window gets `message` whenever there is an event or an outcome to take.
    TransferLink(HWND window, UINT message, std::chrono::seconds patience);

    // How long the server may be silent.
    std::chrono::seconds Patience() const { return patience_; }

    // For the worker. Each call shows that the transfer is alive, and throws once it has ended.
    void NoteActivity();
    void Post(Event event);
    void ReportProgress(const TransferProgress& progress);
    void CreateTarget(const std::wstring& path);
    void WriteTarget(std::string_view bytes);

    // Puts the target, if there is one, in its place.
    void Succeed(std::uint64_t bytes);

    // For both sides. The first ending counts, and nothing is left of the target afterwards.
    void Fail(const std::wstring& reason);

    // For the window. The outcome comes only after the last event has been taken.
    bool IsOverdue();
    std::optional<TransferProgress> TakeProgress();
    Event TakeEvent();
    std::optional<TransferOutcome> Outcome();

private:
    using Clock = std::chrono::steady_clock;

    void End(TransferOutcome outcome);
    [[noreturn]] void ThrowWriteFailure() const;

    HWND window_;
    UINT message_;
    std::chrono::seconds patience_;
    std::atomic<Clock::time_point> lastActivity_ = Clock::now();

    // Held for as long as the disk takes, so the window waits for it only to end the transfer. Locked first.
    std::mutex targetMutex_;
    std::wstring targetPath_;
    std::optional<PendingFile> target_;

    std::mutex newsMutex_;
    std::deque<Event> events_;
    std::optional<TransferProgress> progress_;
    std::optional<TransferOutcome> outcome_;
};

}  // namespace orvelta::net
