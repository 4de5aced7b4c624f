#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvelta::ftp {

// Names beside the target, in its folder. They end in their own extension, so that whatever picks up the
// folder's files by their kind passes them over.
struct PassingNames {
    // Where the new file arrives.
    std::wstring arriving;
    // Where the earlier file waits while the new one takes its place, on a server that will not rename onto
    // an existing name.
    std::wstring earlier;

    bool operator==(const PassingNames&) const = default;
};

// Empty when the remote path names no file. `unique` keeps apart uploads to the same target.
std::optional<PassingNames> NamesBeside(std::wstring_view remotePath, std::uint32_t unique);

// Whether these are the names beside `remotePath` for some `unique`, and so names that an upload to it makes.
bool AreNamesBeside(const PassingNames& names, std::wstring_view remotePath);

}  // namespace orvelta::ftp
