#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/net/background_transfer.h"
#include "taskprograms/ftp/ftp_connection.h"
#include "taskprograms/ftp/upload_in_place.h"
#include "taskprograms/ftp/upload_stage.h"

namespace orvelta::ftp {

// Auto sends every file as binary: no guess at its kind can be relied on not to damage one.
enum class FtpMode { Auto, Binary, Text };

enum class FtpEnding { Done, LoginFailed, Failed };

// Uploads or downloads one file in the background. Each replaces its target only once the server has
// confirmed the whole file.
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

    // No event follows. Returns at once, unless an upload has left a file on the server: then it handles
    // messages until that is tidied up, or the new file is in place, or the server has stayed silent too
    // long.
    void Disconnect();

private:
    struct Worker;
    using Direction = void (Worker::*)(net::TransferLink&) const;

    Worker NewWorker(const std::wstring& localPath, const std::wstring& remotePath);
    void Start(Worker worker, Direction direction, const wchar_t* success);
    void OnEnd(const net::TransferOutcome& outcome, const wchar_t* success);
    // `remark` is a sentence of its own, or empty.
    void Report(const net::TransferOutcome& outcome, const wchar_t* success,
                const std::wstring& remark) const;
    // `then` gets a sentence for the user when the earlier file stays aside.
    void TidyUp(Leftover leftover, std::function<void(const std::wstring&)> then);
    void OnPutRight(const std::wstring& sentence);

    Events events_;
    std::wstring address_;
    int port_ = 0;
    // Of the upload that passes through a file beside its target; none for any other transfer.
    std::shared_ptr<UploadStage> stage_;
    std::wstring remotePath_;
    std::optional<PassingNames> passing_;
    // Sentences on what this transfer has put right after others.
    std::wstring putRight_;
    bool tidying_ = false;
    bool disconnected_ = false;
    net::BackgroundTransfer transfer_;
};

}  // namespace orvelta::ftp
