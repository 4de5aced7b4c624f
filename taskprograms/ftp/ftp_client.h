#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "common/net/background_transfer.h"
#include "taskprograms/ftp/ftp_connection.h"

namespace orvelta::ftp {

// Auto sends every file as binary: no guess at its kind can be relied on not to damage one.
enum class FtpMode { Auto, Binary, Text };

enum class FtpEnding { Done, LoginFailed, Failed };

// Uploads or downloads one file in the background. A download replaces the local file only once the server
// has confirmed it.
class FtpClient {
public:
    // They arrive on the owner's thread, one at a time. No text holds the password or the server's own words.
    struct Events {
        // The last one says how the transfer ended, and ends in "DONE." only after a success.
        std::function<void(const std::wstring& message)> ControlFeedback;
        std::function<void(const std::wstring& command)> CommandSend;
        std::function<void(const net::TransferProgress& progress)> FTPProgress;
        // After the last feedback.
        std::function<void(FtpEnding ending)> Ended;
    };

    FtpClient(ui::Window& owner, Events events);

    FtpMode TransferMode = FtpMode::Auto;
    std::chrono::seconds ResponseTimeout{};
    std::wstring UserName;
    std::wstring Password;

    // Names the server. The connection is made, and the user logged in, by the transfer that follows.
    void Connect(const std::wstring& address, int port);

    void Upload_File(const std::wstring& source, const std::wstring& destination);
    void Download_File(const std::wstring& source, const std::wstring& destination);

    // At once. No event follows.
    void Disconnect() { transfer_.Cancel(); }

private:
    struct Worker;
    using Direction = void (Worker::*)(net::TransferLink&) const;

    void Start(Direction direction, const std::wstring& localPath, const std::wstring& remotePath,
               const wchar_t* success);
    void OnEnd(const net::TransferOutcome& outcome, const wchar_t* success) const;

    Events events_;
    std::wstring address_;
    int port_ = 0;
    net::BackgroundTransfer transfer_;
};

}  // namespace orvelta::ftp
