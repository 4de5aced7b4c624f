#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace orvelta::ftp {

// Who may act on the server's files during an upload that goes through a temporary file: its worker, or,
// once the worker has been cut off, its owner. Shared by both threads.
class UploadStage {
public:
    // For the worker.

    // The temporary file may exist from now on, and the target is untouched: the owner may take over.
    void BeginSending() { stage_ = Unplaced; }
    // False when the owner has taken over, and the worker must stop.
    [[nodiscard]] bool BeginPlacing() { return Move(Unplaced, Placing); }
    // After a failure that has left the target untouched and, maybe, the temporary file.
    void Unplace() { stage_ = Unplaced; }
    // False when the owner has asked the worker to stop meanwhile. Nothing is left for the owner either way.
    [[nodiscard]] bool Settle() { return stage_.exchange(Settled) != Stopping; }
    // Once its connection to the server is closed.
    void Leave() {
        {
            const std::lock_guard lock(mutex_);
            left_ = true;
        }
        leaving_.notify_all();
    }

    // For the owner.

    // True when the owner now has to remove the temporary file: the worker must not touch the server again.
    [[nodiscard]] bool Abandon() { return Move(Unplaced, Abandoned); }
    // True when the worker is putting the file in place and must be let finish.
    [[nodiscard]] bool Stop() { return Move(Placing, Stopping); }
    // False when the worker is still connected after `limit`: it may be stuck in a call.
    bool AwaitLeaving(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return leaving_.wait_for(lock, limit, [this] { return left_; });
    }

private:
    enum Value { Untouched, Unplaced, Placing, Stopping, Abandoned, Settled };

    bool Move(Value from, Value to) { return stage_.compare_exchange_strong(from, to); }

    std::atomic<Value> stage_ = Untouched;
    std::mutex mutex_;
    std::condition_variable leaving_;
    bool left_ = false;
};

}  // namespace orvelta::ftp
