#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "taskprograms/ftp/ftp_connection.h"
#include "taskprograms/ftp/passing_names.h"
#include "taskprograms/ftp/upload_stage.h"

// An upload that never leaves the server with a part of a file in place of a whole one.
namespace orvelta::ftp {

// Stores the local file, from its current position, under the arriving name, and then renames it onto the
// target. Only a server that refuses to rename the arriving file gets the file straight at the target, as an
// upload without it. Returns the number of bytes once the target is the whole new file; on a failure, the
// target is the earlier file or, after a failed straight upload, what the server kept of it. What remains for
// the owner to tidy up is in `stage`.
std::uint64_t StoreInPlace(FtpConnection& connection, HANDLE localFile, const std::wstring& remotePath,
                           const PassingNames& names, DataType type, UploadStage& stage);

// What a tidy-up has done. The last two find the new file under the target's name.
enum class Tidied { Nothing, RemovedArriving, PutBack, RemovedEarlier, NewInPlace };

// After an upload that has not finished, on a connection of its own: the earlier file goes back under the
// target's name, unless the new one has taken it, and the files beside the target are removed. Throws a
// net::TransferFailure while something is left that may still be put right.
[[nodiscard]] Tidied TidyUp(FtpConnection& connection, const std::wstring& remotePath,
                            const PassingNames& names, Leftover leftover);

// Says where the earlier file is, after a failure that left it aside.
std::wstring KeptAside(const PassingNames& names);

}  // namespace orvelta::ftp
