// The replies of an FTP server, as the transfer program reads them to learn how a command ended, and as it
// parts them on a connection of its own.

#include "taskprograms/ftp/ftp_reply.h"

#include "common/base/text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

using ftp::FtpReply;
using ftp::ListsFeature;
using ftp::ParseLastReply;
using ftp::WholeReplyLength;

void CheckWholeReply(std::wstring_view received) {
    const std::optional<size_t> length = WholeReplyLength(received);
    if (!length) {
        // Nothing has ended it yet, whatever follows.
        Require(!WholeReplyLength(Concat(received, L"x")));
        return;
    }
    Require(*length > 0 && *length <= received.size() && received[*length - 1] == L'\n');
    const std::wstring_view reply = received.substr(0, *length);
    // It ends at its own last line: neither sooner, nor later for anything that follows.
    Require(!WholeReplyLength(reply.substr(0, *length - 1)));
    Require(WholeReplyLength(Concat(reply, L"226 Done.\r\n")) == length);
    Require(WholeReplyLength(Concat(reply, L"226-Done")) == length);
    // A reply that opens with a code ends with a line of the same code.
    const std::wstring_view code = reply.substr(0, 3);
    if (reply.size() > 3 && (reply[3] == L' ' || reply[3] == L'-') && IsAllDigits(code)) {
        Require(ParseLastReply(reply).code == ToInt(code));
    }
}

void CheckFtpReply(std::wstring_view replies) {
    const FtpReply reply = ParseLastReply(replies);
    Require(reply.code >= 0 && reply.code <= 999);
    // A reply is one line; a lone carriage return is part of it.
    Require(reply.text.find(L'\n') == reply.text.npos && replies.find(reply.text) != replies.npos);

    // Nothing that came before decides how a later command ended: neither earlier replies, nor the lines of a
    // reply that the server had not finished.
    Require(ParseLastReply(Concat(replies, L"\r\n226 Done.\r\n")) == FtpReply{226, L"Done."});
    Require(ParseLastReply(Concat(replies, L"\r\n550-No such file")) == FtpReply{});

    // Only the last list of features counts, and only its last line may be missing.
    Require(ListsFeature(Concat(replies, L"\r\n211-Features:\r\n SIZE\r\n utf8\r\n211 End"), L"UTF8") ==
            true);
    Require(ListsFeature(Concat(replies, L"\r\n211-Features:\r\n SIZE\r\n UTF8X\r\n211 End"), L"UTF8") ==
            false);
    Require(ListsFeature(Concat(replies, L"\r\n226 Done.\r\n211 End"), L"UTF8") == std::nullopt);
    Require(ListsFeature(Concat(replies, L"\r\n500 Unknown command."), L"UTF8") == false);

    CheckWholeReply(replies);
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckFtpReply);
}
