#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "taskprograms/ftp/upload_record.h"

namespace orvelta::ftp {

// Who may act on the server's files during an upload that goes through a temporary file: its worker, or,
// once the worker has failed or been cut off, its owner, who then tidies up after it. Shared by both threads.
// Each step that can leave something on the server is noted before it is taken.
class UploadStage {
public:
    // For the worker.

    // Where the steps are noted, if anywhere.
    void Keep(std::optional<UploadRecord> record) {
        const std::lock_guard lock(mutex_);
        record_ = std::move(record);
        // The owner has stopped the upload before it began.
        if (stage_ == Abandoned) {
            DropRecord();
        }
    }
    // The arriving file may exist from now on, and the target is untouched.
    void BeginSending() { Move(Untouched, Unplaced); }
    // False when the owner has taken over, and the worker must stop.
    [[nodiscard]] bool BeginPlacing() { return Move(Unplaced, Placing); }
    // The earlier file may leave its name from now on. False when the owner has taken over.
    [[nodiscard]] bool BeginStepAside() { return Move(Placing, Aside); }
    // It is back under its name.
    void SteppedBack() { Move(Aside, Placing); }
    // The arriving file, of `bytes`, may take the target's name from now on. False when the owner has taken
    // over.
    [[nodiscard]] bool BeginBringingIn(std::uint64_t bytes) {
        const std::lock_guard lock(mutex_);
        bytes_ = bytes;
        return MoveLocked(Aside, BringingIn);
    }
    // The server has refused it, and the arriving file is still beside the target.
    void NotBroughtIn() { Move(BringingIn, Aside); }
    // The new file has the target's name: the upload has succeeded, and only the earlier file is left.
    void BroughtIn() { Move(BringingIn, Placed); }
    // After a failure that has left the target as it was and, maybe, the arriving file.
    void Unplace() { Move(Placing, Unplaced); }
    // Nothing is left for the owner. `forLater` keeps the note, for a file that the server keeps but a later
    // transfer may still remove. False when the owner has asked the worker to stop meanwhile.
    [[nodiscard]] bool Settle(bool forLater = false) {
        const std::lock_guard lock(mutex_);
        if (stage_ != Abandoned) {
            stage_ = Settled;
            if (!forLater) {
                DropRecord();
            }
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
        // A settled upload has already seen to its note.
        if (stage == Untouched) {
            DropRecord();
        }
        return LeftBy(stage);
    }
    // After a tidy-up that has left nothing. It may find that the server did give the new file the target's
    // name, though its answer never came.
    void Tidied(bool newInPlace) {
        const std::lock_guard lock(mutex_);
        DropRecord();
        newInPlace_ = newInPlace;
    }
    // Once the upload has succeeded after all.
    bool NewInPlace() {
        const std::lock_guard lock(mutex_);
        return newInPlace_;
    }
    // True when the worker is putting the file in place and must be let finish.
    [[nodiscard]] bool Stop() {
        const std::lock_guard lock(mutex_);
        stopping_ = stage_ == Placing || stage_ == Aside || stage_ == BringingIn;
        return stopping_;
    }
    // Of the new file, once it may have the target's name.
    std::uint64_t Bytes() {
        const std::lock_guard lock(mutex_);
        return bytes_;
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
    enum Value { Untouched, Unplaced, Placing, Aside, BringingIn, Placed, Abandoned, Settled };

    static Leftover LeftBy(Value stage) {
        switch (stage) {
            case Unplaced:
            case Placing:
                return Leftover::Arriving;
            case Aside:
                return Leftover::ArrivingAndEarlier;
            case BringingIn:
                return Leftover::BringingIn;
            case Placed:
                return Leftover::Earlier;
            default:
                return Leftover::None;
        }
    }

    bool Move(Value from, Value to) {
        const std::lock_guard lock(mutex_);
        return MoveLocked(from, to);
    }

    bool MoveLocked(Value from, Value to) {
        if (stage_ != from) {
            return false;
        }
        stage_ = to;
        if (record_) {
            record_->Note(LeftBy(to));
        }
        return true;
    }

    void DropRecord() {
        if (record_) {
            record_->Drop();
            record_.reset();
        }
    }

    std::mutex mutex_;
    Value stage_ = Untouched;
    bool stopping_ = false;
    std::uint64_t bytes_ = 0;
    bool newInPlace_ = false;
    std::wstring remarks_;
    std::optional<UploadRecord> record_;
    std::condition_variable leaving_;
    bool left_ = false;
};

}  // namespace orvelta::ftp
