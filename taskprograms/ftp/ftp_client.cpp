#include "taskprograms/ftp/ftp_client.h"

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "common/base/text.h"
#include "common/system/files.h"
#include "common/ui/message_loop.h"
#include "taskprograms/ftp/upload_in_place.h"

namespace orvelta::ftp {
namespace {

// Tidying up takes a few commands. A user who has cancelled should not wait long for them.
constexpr std::chrono::seconds kLongestTidyUp(10);

// Some servers cannot remove a file that is still being written, so the upload's worker gets the time that
// it needs to notice its end and close its connection, unless it is stuck in a call.
constexpr std::chrono::milliseconds kLeavingStep(100);
constexpr int kLeavingSteps = 20;

// Tells the owner when the worker has closed its connection, whichever way it leaves.
class Presence {
public:
    explicit Presence(UploadStage* stage) : stage_(stage) {}
    ~Presence() {
        if (stage_) {
            stage_->Leave();
        }
    }
    Presence(const Presence&) = delete;
    Presence& operator=(const Presence&) = delete;

private:
    UploadStage* stage_;
};

}  // namespace

// A copy of all that the transfer needs, since its thread may outlive the client.
struct FtpClient::Worker {
    FtpAccount account;
    DataType type;
    std::wstring localPath;
    std::wstring remotePath;
    Events events;
    std::optional<PassingNames> passing;
    std::shared_ptr<UploadStage> stage;
    // A sentence on what was put right after an upload that had ended by force.
    std::function<void(const std::wstring&)> putRight;

    ServerAccount Server() const { return {account.host, account.port, account.user}; }

    void Upload(net::TransferLink& link) const {
        const Presence presence(stage.get());
        const KernelHandle localFile = OpenForReading(localPath);
        if (!localFile) {
            throw net::TransferFailure{Concat(L"Could not open the file ", Quoted(localPath), L'.')};
        }
        EndedUploads ended = UploadRecord::TakeOverEnded(Server());
        if (passing) {
            stage->Keep(UploadRecord::Begin(Server(), remotePath, *passing));
        }
        FtpConnection connection = LogIn(link, L"STOR ", ended);
        link.Succeed(passing ? StoreInPlace(connection, localFile.Get(), remotePath, *passing, type, *stage)
                             : connection.Store(localFile.Get(), remotePath, type));
    }

    void Download(net::TransferLink& link) const {
        link.CreateTarget(localPath);
        EndedUploads ended = UploadRecord::TakeOverEnded(Server());
        FtpConnection connection = LogIn(link, L"RETR ", ended);
        link.Succeed(connection.Retrieve(remotePath, type));
    }

    // On a connection of its own: the upload's may be broken, or busy with a call that does not end.
    void TidyUp(Leftover leftover, net::TransferLink& link) const {
        for (int step = 0; step < kLeavingSteps && !stage->AwaitLeaving(kLeavingStep); ++step) {
            link.NoteActivity();
        }
        FtpConnection connection(link, account, {remotePath, passing->arriving, passing->earlier});
        const Tidied tidied = ftp::TidyUp(connection, remotePath, *passing, leftover);
        stage->Tidied(tidied == Tidied::RemovedEarlier || tidied == Tidied::NewInPlace);
        link.Succeed(0);
    }

    // The notes of ended uploads are read before, so as not to keep the server waiting.
    FtpConnection LogIn(net::TransferLink& link, const wchar_t* nextCommand, EndedUploads& ended) const {
        if (ended.passedOver > 0) {
            link.Post(std::bind_front(putRight, PassedOver(ended.passedOver)));
        }
        link.Post(std::bind_front(events.ControlFeedback, Concat(L"Connecting to ", account.host, L"...")));
        FtpConnection connection(link, account, NamesToSend(ended.records));
        PutRight(link, connection, ended.records);
        // The quotes keep a file's name from looking like the end of the transfer.
        link.Post(std::bind_front(events.CommandSend, nextCommand + Quoted(remotePath)));
        return connection;
    }

    // After uploads of this account whose program was ended by force, before this transfer can touch their
    // files.
    void PutRight(net::TransferLink& link, FtpConnection& connection,
                  std::vector<UploadRecord>& ended) const {
        for (UploadRecord& record : ended) {
            std::wstring sentence;
            try {
                sentence =
                    Describe(ftp::TidyUp(connection, record.Target(), record.Names(), record.Left()), record);
                record.Drop();
            } catch (const net::TransferFailure&) {
                // The note stays for the next transfer.
                if (record.Left() == Leftover::ArrivingAndEarlier || record.Left() == Leftover::BringingIn) {
                    sentence = Concat(L"The earlier file of an upload to ", Quoted(record.Target()),
                                      L" that was ended could not be put back, and the server keeps it as ",
                                      Quoted(record.Names().earlier), L'.');
                }
            }
            if (!sentence.empty()) {
                link.Post(std::bind_front(putRight, sentence));
            }
        }
    }

    // The transfer's own, and those that the notes of ended uploads name.
    TextList NamesToSend(const std::vector<UploadRecord>& ended) const {
        TextList names{remotePath};
        if (passing) {
            names.insert(names.end(), {passing->arriving, passing->earlier});
        }
        for (const UploadRecord& record : ended) {
            names.insert(names.end(), {record.Target(), record.Names().arriving, record.Names().earlier});
        }
        return names;
    }

    static std::wstring PassedOver(int notes) {
        return notes == 1 ? std::wstring(
                                L"Passed over a note of an ended upload, since it names files that an "
                                L"upload to its target does not make.")
                          : Concat(L"Passed over ", std::to_wstring(notes),
                                   L" notes of ended uploads, since they name files that uploads to their "
                                   L"targets do not make.");
    }

    static std::wstring Describe(Tidied tidied, const UploadRecord& record) {
        const std::wstring target = Quoted(record.Target());
        switch (tidied) {
            case Tidied::Nothing:
            case Tidied::NewInPlace:
                break;
            case Tidied::RemovedArriving:
                return Concat(L"Removed ", Quoted(record.Names().arriving), L", which an upload to ", target,
                              L" left when it was ended.");
            case Tidied::PutBack:
                return Concat(L"Put the earlier file back as ", target,
                              L", where an upload that was ended had moved it aside.");
            case Tidied::RemovedEarlier:
                return Concat(L"Removed ", Quoted(record.Names().earlier),
                              L", the earlier file that an upload to ", target, L" left beside the new one.");
        }
        return {};
    }
};

FtpClient::FtpClient(ui::Window& owner, Events events) : events_(std::move(events)), transfer_(owner) {}

void FtpClient::Connect(const std::wstring& address, int port) {
    address_ = address;
    port_ = port;
}

void FtpClient::Upload_File(const std::wstring& source, const std::wstring& destination) {
    Worker worker = NewWorker(source, destination);
    worker.passing = NamesBeside(destination, std::random_device()());
    if (worker.passing) {
        worker.stage = std::make_shared<UploadStage>();
    }
    Start(std::move(worker), &Worker::Upload, L" bytes sent. DONE.");
}

void FtpClient::Download_File(const std::wstring& source, const std::wstring& destination) {
    Start(NewWorker(destination, source), &Worker::Download, L" bytes received. DONE.");
}

void FtpClient::Disconnect() {
    disconnected_ = true;
    if (!tidying_ && !(stage_ && stage_->Stop())) {
        transfer_.Cancel();
        if (stage_) {
            TidyUp(stage_->Abandon(), [](const std::wstring&) {});
        }
    }
    ui::RunMessageLoop([this] { return !transfer_.IsRunning(); });
}

FtpClient::Worker FtpClient::NewWorker(const std::wstring& localPath, const std::wstring& remotePath) {
    return {.account = {address_, port_, UserName, Password},
            .type = TransferMode == FtpMode::Text ? DataType::Text : DataType::Binary,
            .localPath = localPath,
            .remotePath = remotePath,
            .events = events_,
            .putRight = std::bind_front(&FtpClient::OnPutRight, this)};
}

void FtpClient::Start(Worker worker, Direction direction, const wchar_t* success) {
    stage_ = worker.stage;
    remotePath_ = worker.remotePath;
    passing_ = worker.passing;
    transfer_.Start({
        .work = std::bind_front(direction, std::move(worker)),
        .patience = ResponseTimeout,
        .onProgress = events_.FTPProgress,
        .onEnd = [this, success](const net::TransferOutcome& outcome) { OnEnd(outcome, success); },
    });
}

void FtpClient::OnEnd(const net::TransferOutcome& outcome, const wchar_t* success) {
    // However the upload ended, what it has left on the server is the owner's to tidy up.
    const Leftover leftover = outcome.failure && stage_ ? stage_->Abandon() : Leftover::None;
    if (leftover == Leftover::Earlier) {
        // Only the earlier file was still to go, and the note of it stays for the next transfer.
        Report({.bytes = stage_->Bytes()}, success,
               Concat(L"The server keeps the earlier file as ", Quoted(passing_->earlier),
                      L", since it did not answer in time when it was to be deleted."));
    } else if (leftover != Leftover::None) {
        TidyUp(leftover, [this, outcome, success](const std::wstring& remark) {
            Report(stage_->NewInPlace() ? net::TransferOutcome{.bytes = stage_->Bytes()} : outcome, success,
                   remark);
        });
    } else {
        Report(outcome, success, {});
    }
}

void FtpClient::OnPutRight(const std::wstring& sentence) {
    putRight_ += putRight_.empty() ? sentence : L' ' + sentence;
    if (!disconnected_) {
        events_.ControlFeedback(sentence);
    }
}

void FtpClient::Report(const net::TransferOutcome& outcome, const wchar_t* success,
                       const std::wstring& remark) const {
    if (disconnected_) {
        return;
    }
    // A failure comes first, and a success with its "DONE." last.
    std::wstring remarks = putRight_;
    for (const std::wstring& more : {stage_ ? stage_->Remarks() : std::wstring(), remark}) {
        if (!more.empty()) {
            remarks += remarks.empty() ? more : L' ' + more;
        }
    }
    if (outcome.failure) {
        events_.ControlFeedback(remarks.empty() ? *outcome.failure : Concat(*outcome.failure, L' ', remarks));
        events_.Ended(*outcome.failure == kLoginFailed ? FtpEnding::LoginFailed : FtpEnding::Failed);
    } else {
        events_.ControlFeedback(
            Concat(remarks, remarks.empty() ? L"" : L" ", std::to_wstring(outcome.bytes), success));
        events_.Ended(FtpEnding::Done);
    }
}

void FtpClient::TidyUp(Leftover leftover, std::function<void(const std::wstring&)> then) {
    // An earlier file that stays beside the new one is for the next transfer.
    if (leftover == Leftover::None || leftover == Leftover::Earlier) {
        return;
    }
    Worker worker = NewWorker({}, remotePath_);
    worker.passing = passing_;
    worker.stage = stage_;
    tidying_ = true;
    transfer_.Start({
        .work = std::bind_front(&Worker::TidyUp, std::move(worker), leftover),
        .patience = std::min(ResponseTimeout, kLongestTidyUp),
        .onEnd =
            [this, leftover, then = std::move(then)](const net::TransferOutcome& outcome) {
                tidying_ = false;
                const bool aside = outcome.failure && (leftover == Leftover::ArrivingAndEarlier ||
                                                       leftover == Leftover::BringingIn);
                then(aside ? KeptAside(*passing_) : std::wstring());
            },
    });
}

}  // namespace orvelta::ftp
