#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "taskprograms/ftp/ftp_connection.h"
#include "taskprograms/ftp/upload_stage.h"

// An upload that never leaves the server with a part of a file in place of a whole one.
namespace orvelta::ftp {

// Names beside the target, in its folder. They end in their own extension, so that whatever picks up the
// folder's files by their kind passes them over.
struct PassingNames {
    // Where the new file arrives.
    std::wstring arriving;
    // Where the earlier file waits while the new one takes its place, on a server that will not rename onto
    // an existing name.
    std::wstring earlier;
};

// Empty when the remote path names no file. `unique` keeps apart uploads to the same target.
std::optional<PassingNames> NamesBeside(std::wstring_view remotePath, std::uint32_t unique);

// Stores the local file, from its current position, under the arriving name, and then renames it onto the
// target. Only a server that refuses to rename the arriving file gets the file straight at the target, as an
// upload without it. Returns the number of bytes once the target is the whole new file; on a failure, the
// target is the earlier file or, after a failed straight upload, what the server kept of it. What remains for
// the owner to tidy up is in `stage`.
std::uint64_t StoreInPlace(FtpConnection& connection, HANDLE localFile, const std::wstring& remotePath,
                           const PassingNames& names, DataType type, UploadStage& stage);

// After an upload that has not finished, on a connection of its own: puts the earlier file back under the
// target's name when it may stand aside, and then removes the arriving file. Throws a net::TransferFailure
// when the earlier file may still stand aside; the arriving file then stays beside it.
void TidyUp(FtpConnection& connection, const std::wstring& remotePath, const PassingNames& names,
            UploadStage::Leftover leftover);

// Says where the earlier file is, after a failure that left it aside.
std::wstring KeptAside(const PassingNames& names);

}  // namespace orvelta::ftp
