#include "taskprograms/ftp/ftp_client.h"

#include <utility>

#include "common/base/text.h"
#include "common/system/files.h"

namespace orvelta::ftp {

// A copy of all that the transfer needs, since its thread may outlive the client.
struct FtpClient::Worker {
    FtpAccount account;
    DataType type;
    std::wstring localPath;
    std::wstring remotePath;
    Events events;

    void Upload(net::TransferLink& link) const {
        const KernelHandle localFile = OpenForReading(localPath);
        if (!localFile) {
            throw net::TransferFailure{Concat(L"Could not open the file ", Quoted(localPath), L'.')};
        }
        FtpConnection connection = LogIn(link, L"STOR ");
        link.Succeed(connection.Store(localFile.Get(), remotePath, type));
    }

    void Download(net::TransferLink& link) const {
        link.CreateTarget(localPath);
        FtpConnection connection = LogIn(link, L"RETR ");
        link.Succeed(connection.Retrieve(remotePath, type));
    }

    FtpConnection LogIn(net::TransferLink& link, const wchar_t* nextCommand) const {
        link.Post(std::bind_front(events.ControlFeedback, Concat(L"Connecting to ", account.host, L"...")));
        FtpConnection connection(link, account);
        // The quotes keep a file's name from looking like the end of the transfer.
        link.Post(std::bind_front(events.CommandSend, nextCommand + Quoted(remotePath)));
        return connection;
    }
};

FtpClient::FtpClient(ui::Window& owner, Events events) : events_(std::move(events)), transfer_(owner) {}

void FtpClient::Connect(const std::wstring& address, int port) {
    address_ = address;
    port_ = port;
}

void FtpClient::Upload_File(const std::wstring& source, const std::wstring& destination) {
    Start(&Worker::Upload, source, destination, L" bytes sent. DONE.");
}

void FtpClient::Download_File(const std::wstring& source, const std::wstring& destination) {
    Start(&Worker::Download, destination, source, L" bytes received. DONE.");
}

void FtpClient::Start(Direction direction, const std::wstring& localPath, const std::wstring& remotePath,
                      const wchar_t* success) {
    Worker worker{.account = {address_, port_, UserName, Password},
                  .type = TransferMode == FtpMode::Text ? DataType::Text : DataType::Binary,
                  .localPath = localPath,
                  .remotePath = remotePath,
                  .events = events_};
    transfer_.Start({
        .work = std::bind_front(direction, std::move(worker)),
        .patience = ResponseTimeout,
        .onProgress = events_.FTPProgress,
        .onEnd = [this, success](const net::TransferOutcome& outcome) { OnEnd(outcome, success); },
    });
}

void FtpClient::OnEnd(const net::TransferOutcome& outcome, const wchar_t* success) const {
    if (outcome.failure) {
        events_.ControlFeedback(*outcome.failure);
        events_.Ended(*outcome.failure == kLoginFailed ? FtpEnding::LoginFailed : FtpEnding::Failed);
    } else {
        events_.ControlFeedback(std::to_wstring(outcome.bytes) + success);
        events_.Ended(FtpEnding::Done);
    }
}

}  // namespace orvelta::ftp
