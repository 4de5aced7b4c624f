#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/base/unique_handle.h"
#include "taskprograms/ftp/passing_names.h"

namespace orvelta::ftp {

// What an upload that passes through names beside its target would leave on the server, were it to end now.
enum class Leftover {
    None,
    // The arriving file, whole or in part; the target is as it was.
    Arriving,
    // As well, the earlier file may stand aside.
    ArrivingAndEarlier,
    // The earlier file stands aside, and the arriving one may have taken the target's name.
    BringingIn,
    // The new file has the target's name, and the earlier one may still stand aside.
    Earlier,
};

// Whose files they are: one path names other files for another user of the same server.
struct ServerAccount {
    std::wstring host;
    int port = 0;
    std::wstring user;

    bool operator==(const ServerAccount&) const = default;
};

struct EndedUploads;

// A note, in the user's own files, of what an upload has left on the server so far, so that the next transfer
// to that server can put it right after the program was ended by force. Each step is added before it is
// taken, and nothing is ever written over: a note cut off in mid-write still tells the steps before. The
// upload's program holds its note open, so one that can be opened at all belongs to an upload that has
// ended.
class UploadRecord {
public:
    // Empty when no note can be written there; the upload goes on without one.
    [[nodiscard]] static std::optional<UploadRecord> Begin(const ServerAccount& account,
                                                           const std::wstring& target,
                                                           const PassingNames& names);

    // The notes of the account's uploads that have ended, each held by this program until it is dropped.
    [[nodiscard]] static EndedUploads TakeOverEnded(const ServerAccount& account);

    const std::wstring& Target() const { return target_; }
    const PassingNames& Names() const { return names_; }
    Leftover Left() const { return left_; }

    // Before the step that can leave this.
    void Note(Leftover left);
    // Once nothing is left on the server that a later transfer could put right.
    void Drop();

private:
    UploadRecord(KernelHandle file, std::wstring target, PassingNames names, Leftover left);

    KernelHandle file_;
    std::wstring target_;
    PassingNames names_;
    Leftover left_;
};

// The notes of an account's uploads that have ended.
struct EndedUploads {
    std::vector<UploadRecord> records;
    // Notes that name other files than an upload to their target makes, and so are not acted on. Each is set
    // aside, where no transfer reads it again.
    int passedOver = 0;
};

}  // namespace orvelta::ftp
