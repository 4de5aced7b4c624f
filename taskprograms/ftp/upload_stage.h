#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

namespace orvelta::ftp {

// Who may act on the server's files during an upload that goes through a temporary file: its worker, or,
// once the worker has failed or been cut off, its owner, who then tidies up after it. Shared by both threads.
class UploadStage {
public:
    // What the owner finds to tidy up.
    enum class Leftover {
        None,
        // The arriving file may be there, and the target is as it was.
        Arriving,
        // As well, the earlier file may stand aside under a name of its own.
        ArrivingAndEarlier,
    };

    // For the worker.

    // The arriving file may exist from now on, and the target is untouched.
    void BeginSending() { Move(Untouched, Unplaced); }
    // False when the owner has taken over, and the worker must stop.
    [[nodiscard]] bool BeginPlacing() { return Move(Unplaced, Placing); }
    // The earlier file may leave its name from now on. False when the owner has taken over.
    [[nodiscard]] bool BeginStepAside() { return Move(Placing, Aside); }
    // It is back under its name.
    void SteppedBack() { Move(Aside, Placing); }
    // After a failure that has left the target as it was and, maybe, the arriving file.
    void Unplace() { Move(Placing, Unplaced); }
    // Nothing is left for the owner. False when the owner has asked the worker to stop meanwhile.
    [[nodiscard]] bool Settle() {
        const std::lock_guard lock(mutex_);
        if (stage_ != Abandoned) {
            stage_ = Settled;
        }
        return !stopping_;
    }
    // A sentence for the user about a file that stays on the server.
    void Remark(const std::wstring& sentence) {
        const std::lock_guard lock(mutex_);
        remarks_ += remarks_.empty() ? sentence : L' ' + sentence;
    }
    // Once its connection to the server is closed.
    void Leave() {
        {
            const std::lock_guard lock(mutex_);
            left_ = true;
        }
        leaving_.notify_all();
    }

    // For the owner.

    // What the owner now has to tidy up: the worker must not touch the server again.
    [[nodiscard]] Leftover Abandon() {
        const std::lock_guard lock(mutex_);
        const Value stage = std::exchange(stage_, Abandoned);
        if (stage == Aside) {
            return Leftover::ArrivingAndEarlier;
        }
        return stage == Unplaced || stage == Placing ? Leftover::Arriving : Leftover::None;
    }
    // True when the worker is putting the file in place and must be let finish.
    [[nodiscard]] bool Stop() {
        const std::lock_guard lock(mutex_);
        stopping_ = stage_ == Placing || stage_ == Aside;
        return stopping_;
    }
    std::wstring Remarks() {
        const std::lock_guard lock(mutex_);
        return remarks_;
    }
    // False when the worker is still connected after `limit`: it may be stuck in a call.
    bool AwaitLeaving(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return leaving_.wait_for(lock, limit, [this] { return left_; });
    }

private:
    enum Value { Untouched, Unplaced, Placing, Aside, Abandoned, Settled };

    bool Move(Value from, Value to) {
        const std::lock_guard lock(mutex_);
        if (stage_ != from) {
            return false;
        }
        stage_ = to;
        return true;
    }

    std::mutex mutex_;
    Value stage_ = Untouched;
    bool stopping_ = false;
    std::wstring remarks_;
    std::condition_variable leaving_;
    bool left_ = false;
};

}  // namespace orvelta::ftp
