#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvelta::ftp {

// A server's answer to a command. Its text is never shown: it could echo the password, or claim success.
struct FtpReply {
    // 0 when there is no answer.
    int code = 0;
    std::wstring text;

    bool ConfirmsTransfer() const { return code == 226 || code == 250; }
    bool IsRefusal() const { return code >= 400; }

    bool operator==(const FtpReply&) const = default;
};

// The last of the replies that WinINet has collected during a call; none when that one is unfinished.
FtpReply ParseLastReply(std::wstring_view replies);

// The length of the first whole reply in what a server has sent on a connection of our own, up to and with
// the line break that ends it. Empty while its last line is still on the way.
std::optional<size_t> WholeReplyLength(std::wstring_view received);

// Whether the last of the replies, a list of features, names `feature` in any letter case. False when it is
// no such list; empty when only its last line is there, since WinINet may keep no more.
std::optional<bool> ListsFeature(std::wstring_view replies, std::wstring_view feature);

// A whole sentence in our own words.
std::wstring DescribeRefusal(int code);

}  // namespace orvelta::ftp
