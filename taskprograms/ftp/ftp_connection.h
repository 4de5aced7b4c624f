#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/base/text.h"
#include "common/net/internet.h"
#include "taskprograms/ftp/ftp_reply.h"

namespace orvelta::ftp {

inline constexpr wchar_t kLoginFailed[] = L"Could not log in. Disconnecting.";

struct FtpAccount {
    std::wstring host;
    int port = 0;
    std::wstring user;
    std::wstring password;
};

enum class DataType : DWORD { Binary = FTP_TRANSFER_TYPE_BINARY, Text = FTP_TRANSFER_TYPE_ASCII };

// The server would not open the remote file at all, so nothing has changed on the server.
struct OpeningRefused : net::TransferFailure {};

// A session with a server for one transfer, in passive mode. Every call blocks, so this is for the link's
// worker; a failure is thrown as a net::TransferFailure.
class FtpConnection {
public:
    // Connects and logs in. `names` are the paths that the session is to send: where one of them needs to
    // know how the server takes names, the server is asked first, on a short connection that has ended before
    // this one opens, since some servers take only one connection from an address.
    FtpConnection(net::TransferLink& link, const FtpAccount& account, const TextList& names);

    // Both return the number of bytes, and only when the server has confirmed the whole transfer; both throw
    // an OpeningRefused when the server refuses the file at once. Store sends the local file from its
    // current position, Retrieve writes into the link's target.
    std::uint64_t Store(HANDLE localFile, const std::wstring& remotePath, DataType type);
    std::uint64_t Retrieve(const std::wstring& remotePath, DataType type);

    // The server's reply, which has no code when the connection broke. The command must be sendable.
    FtpReply Ask(const std::wstring& command);

    // Throws a net::TransferFailure when the path cannot reach this server as it is written.
    void RequireSendable(const std::wstring& remotePath);

    // Empty when the server does not tell, as most do not for a folder.
    std::optional<std::uint64_t> AskSize(const std::wstring& remotePath);

private:
    // The bytes that the server reads as the text: in UTF-8 where it has said that it takes names so, and
    // in the ANSI code page where it has not, as servers have always had them. Throws a net::TransferFailure
    // that names `what` when the text cannot go there.
    std::string Encode(const std::wstring& text, const wchar_t* what);
    bool TakesUtf8();
    bool SendCommand(const std::wstring& command);
    net::InternetHandle OpenRemoteFile(const std::wstring& remotePath, DWORD access, DataType type);
    void NoteVerdict();
    std::uint64_t Confirm(net::InternetHandle remoteFile, const std::wstring& remotePath,
                          std::optional<std::uint64_t> bytes);

    net::TransferLink& link_;
    net::InternetHandle session_;
    net::InternetHandle connection_;
    // How the server says the transfer has ended; no code until it has.
    FtpReply verdict_;
    // Whether the server's features, read before the log-in, list UTF8; empty where no name needed that, or
    // the server did not tell.
    std::optional<bool> listsUtf8_;
    // Asked only once a text needs it.
    std::optional<bool> utf8_;
};

}  // namespace orvelta::ftp
