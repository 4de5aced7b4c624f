#include "taskprograms/ftp/ftp_connection.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/base/text.h"
#include "common/net/transfer_buffer.h"
#include "common/system/api_values.h"
#include "common/system/code_page.h"
#include "taskprograms/ftp/feature_probe.h"

namespace orvelta::ftp {
namespace {

constexpr int kSizeReply = 213;
constexpr size_t kLongestReplies = 16384;
constexpr int kHighestPort = 65535;
constexpr wchar_t kLastAscii = 0x7F;

[[noreturn]] void Fail(std::wstring reason) {
    throw net::TransferFailure{std::move(reason)};
}

// Those that WinINet has collected during its latest call.
std::wstring LastReplies() {
    std::wstring replies(kLongestReplies, L'\0');
    auto size = static_cast<DWORD>(replies.size());
    DWORD error = 0;
    return InternetGetLastResponseInfoW(&error, replies.data(), &size) ? StripNull(replies) : std::wstring();
}

FtpReply LastReply() {
    return ParseLastReply(LastReplies());
}

// ASCII reads the same in UTF-8 as in every code page.
bool ReadsTheSameEverywhere(const std::wstring& text) {
    return std::ranges::all_of(text, [](wchar_t character) { return character <= kLastAscii; });
}

// WinINet sends a command's bytes as they are, but may carry them through the ANSI code page on the way.
std::optional<std::string> Spell(const std::wstring& text, bool utf8) {
    if (!utf8) {
        return ToAnsi(text);
    }
    std::optional<std::string> bytes = ToUtf8(text);
    return bytes && ToAnsi(FromAnsi(*bytes)) == bytes ? bytes : std::nullopt;
}

std::string CommandBytes(const std::wstring& text, const wchar_t* what, bool utf8) {
    if (text.find_first_of(L"\r\n") != text.npos) {
        Fail(Concat(L"The ", what, L" must not contain a line break."));
    }
    std::optional<std::string> bytes = Spell(text, utf8);
    if (!bytes) {
        Fail(Concat(L"The ", what, L" contains a character that cannot be sent."));
    }
    return std::move(*bytes);
}

// Empty when the connection broke.
std::optional<std::uint64_t> Send(net::TransferLink& link, HANDLE localFile, HINTERNET remoteFile) {
    LARGE_INTEGER size{};
    GetFileSizeEx(localFile, &size);

    net::TransferBuffer buffer(net::TransferBuffer::Way::Sending);
    for (std::uint64_t sent = 0;;) {
        DWORD count = 0;
        if (!ReadFile(localFile, buffer.Data(), buffer.NextBlockSize(sent), &count, nullptr)) {
            Fail(L"Could not read the local file to its end.");
        }
        if (count == 0) {
            return sent;
        }
        for (DWORD done = 0, written = 0; done < count; done += written) {
            if (!InternetWriteFile(remoteFile, buffer.Data() + done, count - done, &written) ||
                written == 0) {
                return std::nullopt;
            }
        }
        sent += count;
        link.ReportProgress({sent, static_cast<std::uint64_t>(size.QuadPart)});
    }
}

}  // namespace

// Direct, since the FTP calls do not work through a web proxy.
FtpConnection::FtpConnection(net::TransferLink& link, const FtpAccount& account, const TextList& names)
    : link_(link), session_(net::OpenSession(link, INTERNET_OPEN_TYPE_DIRECT)) {
    if (account.host.empty() || account.port < 1 || account.port > kHighestPort) {
        Fail(L"The profile's address or port is not valid.");
    }
    // WinINet sends these in the ANSI code page, before the server can tell what it takes.
    std::ignore = CommandBytes(account.user, L"user name", false);
    std::ignore = CommandBytes(account.password, L"password", false);
    if (!std::ranges::all_of(names, ReadsTheSameEverywhere)) {
        listsUtf8_ = AskFeatureBeforeLogIn(link, account.host, account.port, L"UTF8");
    }

    HINTERNET connection =
        InternetConnectW(session_.Get(), account.host.c_str(), static_cast<INTERNET_PORT>(account.port),
                         PointerOrNull(account.user), PointerOrNull(account.password), INTERNET_SERVICE_FTP,
                         INTERNET_FLAG_PASSIVE, 0);
    if (!connection) {
        const DWORD error = GetLastError();
        const bool refused = error == ERROR_INTERNET_LOGIN_FAILURE ||
                             error == ERROR_INTERNET_INCORRECT_USER_NAME ||
                             error == ERROR_INTERNET_INCORRECT_PASSWORD || LastReply().IsRefusal();
        Fail(refused ? kLoginFailed : net::DescribeInternetError(error));
    }
    connection_.Reset(connection);
}

std::uint64_t FtpConnection::Store(HANDLE localFile, const std::wstring& remotePath, DataType type) {
    RequireSendable(remotePath);
    net::InternetHandle remoteFile = OpenRemoteFile(remotePath, GENERIC_WRITE, type);
    const auto sent = Send(link_, localFile, remoteFile.Get());
    return Confirm(std::move(remoteFile), remotePath, sent);
}

std::uint64_t FtpConnection::Retrieve(const std::wstring& remotePath, DataType type) {
    RequireSendable(remotePath);
    const std::uint64_t size = AskSize(remotePath).value_or(0);
    net::InternetHandle remoteFile = OpenRemoteFile(remotePath, GENERIC_READ, type);
    NoteVerdict();
    const auto received = net::Receive(link_, remoteFile.Get(), size, [this] { NoteVerdict(); });
    const std::uint64_t confirmed = Confirm(std::move(remoteFile), remotePath, received);

    // A text's size changes with its line ends.
    if (type == DataType::Binary && confirmed < size) {
        Fail(L"The server sent only a part of the file.");
    }
    return confirmed;
}

FtpReply FtpConnection::Ask(const std::wstring& command) {
    if (SendCommand(command)) {
        return LastReply();
    }
    // WinINet tells a refusal by error codes of its own, and a failure without a reply leaves the replies of
    // an earlier call, which may well have succeeded.
    const DWORD error = GetLastError();
    const FtpReply reply = error == ERROR_INTERNET_EXTENDED_ERROR || error == ERROR_INTERNET_LOGIN_FAILURE
                               ? LastReply()
                               : FtpReply{};
    return reply.IsRefusal() ? reply : FtpReply{};
}

void FtpConnection::RequireSendable(const std::wstring& remotePath) {
    std::ignore = Encode(remotePath, L"remote path");
}

std::string FtpConnection::Encode(const std::wstring& text, const wchar_t* what) {
    // Asking costs the server's time.
    if (!utf8_ && !ReadsTheSameEverywhere(text)) {
        utf8_ = TakesUtf8();
    }
    return CommandBytes(text, what, utf8_.value_or(false));
}

// A server takes names in UTF-8 when it lists that among its features or agrees when asked to, whichever it
// does: some that list it refuse to be asked, some that do not list it agree, and some take names so only
// once asked. Where the list read before the log-in did not tell, the one here may, unless WinINet keeps only
// its last line.
bool FtpConnection::TakesUtf8() {
    std::optional<bool> listed = listsUtf8_;
    if (!listed && SendCommand(L"FEAT")) {
        listed = ListsFeature(LastReplies(), L"UTF8");
    }
    const bool agreed = Ask(L"OPTS UTF8 ON").code / 100 == 2;
    return listed.value_or(false) || agreed;
}

// Only a path can make a command unsendable.
bool FtpConnection::SendCommand(const std::wstring& command) {
    const std::string bytes = Encode(command, L"remote path");
    link_.NoteActivity();
    return FtpCommandA(connection_.Get(), FALSE, FTP_TRANSFER_TYPE_BINARY, bytes.c_str(), 0, nullptr);
}

// Empty when the server does not tell.
std::optional<std::uint64_t> FtpConnection::AskSize(const std::wstring& remotePath) {
    // Many servers tell only in binary mode. Opening the file sets the mode anew.
    if (!SendCommand(L"TYPE I") || !SendCommand(L"SIZE " + remotePath)) {
        return std::nullopt;
    }
    const FtpReply reply = LastReply();
    const std::int64_t size = reply.code == kSizeReply ? ParseNumber(reply.text).value_or(-1) : -1;
    return size < 0 ? std::nullopt : std::optional<std::uint64_t>(size);
}

net::InternetHandle FtpConnection::OpenRemoteFile(const std::wstring& remotePath, DWORD access,
                                                  DataType type) {
    link_.NoteActivity();
    const std::string path = Encode(remotePath, L"remote path");
    const DWORD flags = static_cast<DWORD>(type) | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
    HINTERNET remoteFile = FtpOpenFileA(connection_.Get(), path.c_str(), access, flags, 0);
    if (!remoteFile) {
        const DWORD error = GetLastError();
        const FtpReply reply = LastReply();
        if (reply.IsRefusal()) {
            throw OpeningRefused{{DescribeRefusal(reply.code)}};
        }
        // Where the server has closed the connection at the command, WinINet may blame the state of its own
        // session.
        Fail(net::DescribeInternetError(Ask(L"NOOP").code != 0 ? error : ERROR_INTERNET_CONNECTION_ABORTED));
    }
    return net::InternetHandle(remoteFile);
}

// WinINet keeps only the replies of its latest call, and does not say which call fetches the verdict: opening
// a short file, any read, or closing.
void FtpConnection::NoteVerdict() {
    if (const FtpReply reply = LastReply();
        reply.IsRefusal() || (reply.ConfirmsTransfer() && !verdict_.IsRefusal())) {
        verdict_ = reply;
    }
}

// The end of the data proves nothing, since a server that dies closes its connection too, and closing the
// file succeeds whatever the server answers.
std::uint64_t FtpConnection::Confirm(net::InternetHandle remoteFile, const std::wstring& remotePath,
                                     std::optional<std::uint64_t> bytes) {
    NoteVerdict();
    remoteFile.Reset();
    NoteVerdict();
    if (verdict_.IsRefusal()) {
        Fail(DescribeRefusal(verdict_.code));
    }
    if (!bytes) {
        Fail(net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED));
    }
    // WinINet does not promise to show the verdict at all. A file of just this size is as good as one.
    if (!verdict_.ConfirmsTransfer() && AskSize(remotePath) != bytes) {
        Fail(L"The server did not confirm the transfer.");
    }
    return *bytes;
}

}  // namespace orvelta::ftp
