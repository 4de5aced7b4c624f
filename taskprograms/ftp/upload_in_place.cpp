#include "taskprograms/ftp/upload_in_place.h"

#include <tuple>

#include "common/base/text.h"
#include "common/net/internet.h"

namespace orvelta::ftp {
namespace {

constexpr int kReadyForTarget = 350;
constexpr int kSizeReply = 213;
constexpr int kUnknownCommand = 500;
constexpr int kNotImplemented = 502;
constexpr int kNoSuchFile = 550;

enum class Renaming { Done, SourceRefused, TargetRefused, Failed };

struct RenameResult {
    Renaming renaming;
    // The reply that ended it.
    FtpReply reply;
};

bool Succeeded(const FtpReply& reply) {
    return reply.code / 100 == 2;
}

// A permanent refusal says that the server will not do it; a transient one, or none, that it could not.
Renaming Refusal(const FtpReply& reply, Renaming refused) {
    return reply.code >= 500 ? refused : Renaming::Failed;
}

RenameResult Rename(FtpConnection& connection, const std::wstring& from, const std::wstring& to) {
    const FtpReply source = connection.Ask(L"RNFR " + from);
    if (source.code != kReadyForTarget) {
        return {Refusal(source, Renaming::SourceRefused), source};
    }
    FtpReply target = connection.Ask(L"RNTO " + to);
    if (Succeeded(target)) {
        return {Renaming::Done, target};
    }
    // After a broken connection WinINet shows the reply to the source again.
    if (!target.IsRefusal()) {
        target = {};
    }
    return {Refusal(target, Renaming::TargetRefused), target};
}

[[noreturn]] void Fail(const FtpReply& reply) {
    throw net::TransferFailure{reply.code != 0
                                   ? DescribeRefusal(reply.code)
                                   : net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED)};
}

// Some servers do not know the size command at all.
bool IsUnknownCommand(const FtpReply& reply) {
    return reply.code == kUnknownCommand || reply.code == kNotImplemented;
}

// Deletes a file that the upload has no more use for. What the server keeps is said. False when a later
// transfer may still remove it.
bool Delete(FtpConnection& connection, const std::wstring& path, const wchar_t* what, UploadStage& stage) {
    const FtpReply reply = connection.Ask(L"DELE " + path);
    if (Succeeded(reply)) {
        return true;
    }
    stage.Remark(Concat(L"The server keeps ", what, L" as ", Quoted(path),
                        reply.code != 0 ? L", since it refused to delete it."
                                        : L", since the connection broke before it was deleted."));
    return reply.code >= 500;
}

// Some servers do not know the size command at all; a file's time then tells instead.
std::optional<bool> Exists(FtpConnection& connection, const std::wstring& path) {
    std::ignore = connection.Ask(L"TYPE I");
    FtpReply reply = connection.Ask(L"SIZE " + path);
    if (IsUnknownCommand(reply)) {
        reply = connection.Ask(L"MDTM " + path);
    }
    if (reply.code == kSizeReply) {
        return true;
    }
    return reply.code == kNoSuchFile ? std::optional(false) : std::nullopt;
}

// True when the server has removed it; false when it has no such file, or will not remove it. Throws when it
// may still do so later.
bool Remove(FtpConnection& connection, const std::wstring& path) {
    const FtpReply reply = connection.Ask(L"DELE " + path);
    if (reply.code < 500 && !Succeeded(reply)) {
        throw net::TransferFailure{};
    }
    return Succeeded(reply);
}

// A source that is not there is an earlier file that never left, or has come back.
Tidied PutBack(FtpConnection& connection, const std::wstring& remotePath, const PassingNames& names) {
    const Renaming back = Rename(connection, names.earlier, remotePath).renaming;
    if (back != Renaming::Done && back != Renaming::SourceRefused) {
        throw net::TransferFailure{};
    }
    const bool removed = Remove(connection, names.arriving);
    if (back == Renaming::Done) {
        return Tidied::PutBack;
    }
    return removed ? Tidied::RemovedArriving : Tidied::Nothing;
}

// Whether the arriving file has taken the target's name. Throws when the server does not tell, since the
// earlier file must never go back over the new one.
bool HasTakenItsName(FtpConnection& connection, const std::wstring& remotePath, const PassingNames& names) {
    const std::optional<bool> arriving = Exists(connection, names.arriving);
    const std::optional<bool> target = arriving == false ? Exists(connection, remotePath) : false;
    if (!arriving || !target) {
        throw net::TransferFailure{};
    }
    return *target;
}

class Placement {
public:
    Placement(FtpConnection& connection, HANDLE localFile, const std::wstring& remotePath,
              const PassingNames& names, DataType type, UploadStage& stage)
        : connection_(connection),
          localFile_(localFile),
          remotePath_(remotePath),
          names_(names),
          type_(type),
          stage_(stage) {}

    std::uint64_t Run() {
        connection_.RequireSendable(remotePath_);
        stage_.BeginSending();
        std::uint64_t bytes = 0;
        try {
            bytes = connection_.Store(localFile_, names_.arriving, type_);
        } catch (const OpeningRefused&) {
            // Nothing has reached the server. One that has no room or no right for a new file would not take
            // the new one in the earlier one's place either.
            std::ignore = stage_.Settle();
            throw;
        }
        return PlaceArrived(bytes);
    }

private:
    std::uint64_t PlaceArrived(std::uint64_t bytes) {
        if (!stage_.BeginPlacing()) {
            throw net::TransferFailure{};
        }
        const RenameResult result = Rename(connection_, names_.arriving, remotePath_);
        switch (result.renaming) {
            case Renaming::Done:
                std::ignore = stage_.Settle();
                return bytes;
            case Renaming::SourceRefused:
                return StoreStraight();
            case Renaming::TargetRefused:
                return ReplaceEarlier(bytes, result.reply);
            case Renaming::Failed:
                break;
        }
        stage_.Unplace();
        Fail(result.reply);
    }

    // Many servers rename only onto a free name. The earlier file steps aside, under a name of its own, for
    // the two commands that the new one takes to come in, and comes back should that fail. A server that
    // renames does not get the file straight at the target, which a broken upload would leave in pieces.
    std::uint64_t ReplaceEarlier(std::uint64_t bytes, const FtpReply& refusal) {
        // A folder in the target's place must stay where it is.
        if (!IsFile(remotePath_)) {
            stage_.Unplace();
            Fail(refusal);
        }
        if (!stage_.BeginStepAside()) {
            throw net::TransferFailure{};
        }
        const RenameResult aside = Rename(connection_, remotePath_, names_.earlier);
        if (aside.renaming != Renaming::Done) {
            // Without an answer, the earlier file may have moved; the owner looks.
            if (aside.renaming != Renaming::Failed) {
                stage_.SteppedBack();
                stage_.Unplace();
            }
            Fail(aside.reply);
        }
        if (!stage_.BeginBringingIn(bytes)) {
            throw net::TransferFailure{};
        }
        const RenameResult in = Rename(connection_, names_.arriving, remotePath_);
        if (in.renaming == Renaming::Done) {
            stage_.BroughtIn();
            const bool gone = Delete(connection_, names_.earlier, L"the earlier file", stage_);
            std::ignore = stage_.Settle(!gone);
            return bytes;
        }
        if (in.renaming != Renaming::Failed) {
            stage_.NotBroughtIn();
            const RenameResult back = Rename(connection_, names_.earlier, remotePath_);
            if (back.renaming == Renaming::Done) {
                stage_.SteppedBack();
                stage_.Unplace();
                Fail(in.reply);
            }
            if (back.renaming != Renaming::Failed) {
                // A later transfer may yet put it back.
                std::ignore = stage_.Settle(true);
                throw net::TransferFailure{
                    Concat(L"The server could not put the new file in place, and keeps the earlier one as ",
                           Quoted(names_.earlier), L'.')};
            }
        }
        // The owner puts it back, on a connection of its own.
        Fail(in.reply);
    }

    // The size command tells a file, and where the server does not know it, a change into the folder does.
    bool IsFile(const std::wstring& path) {
        std::ignore = connection_.Ask(L"TYPE I");
        const FtpReply size = connection_.Ask(L"SIZE " + path);
        if (size.code == kSizeReply) {
            return true;
        }
        return IsUnknownCommand(size) && connection_.Ask(L"CWD " + path).IsRefusal();
    }

    // As an upload without the arriving name does, for a server that will not rename it.
    std::uint64_t StoreStraight() {
        const bool gone = Delete(connection_, names_.arriving, L"a copy of the new file", stage_);
        if (!stage_.Settle(!gone)) {
            throw net::TransferFailure{};
        }
        if (!SetFilePointerEx(localFile_, {}, nullptr, FILE_BEGIN)) {
            throw net::TransferFailure{L"Could not read the local file to its end."};
        }
        return connection_.Store(localFile_, remotePath_, type_);
    }

    FtpConnection& connection_;
    HANDLE localFile_;
    const std::wstring& remotePath_;
    const PassingNames& names_;
    DataType type_;
    UploadStage& stage_;
};

}  // namespace

std::uint64_t StoreInPlace(FtpConnection& connection, HANDLE localFile, const std::wstring& remotePath,
                           const PassingNames& names, DataType type, UploadStage& stage) {
    return Placement(connection, localFile, remotePath, names, type, stage).Run();
}

Tidied TidyUp(FtpConnection& connection, const std::wstring& remotePath, const PassingNames& names,
              Leftover leftover) {
    switch (leftover) {
        case Leftover::None:
            break;
        case Leftover::Arriving:
            return Remove(connection, names.arriving) ? Tidied::RemovedArriving : Tidied::Nothing;
        case Leftover::ArrivingAndEarlier:
            return PutBack(connection, remotePath, names);
        case Leftover::BringingIn:
            if (!HasTakenItsName(connection, remotePath, names)) {
                return PutBack(connection, remotePath, names);
            }
            [[fallthrough]];
        case Leftover::Earlier:
            return Remove(connection, names.earlier) ? Tidied::RemovedEarlier : Tidied::NewInPlace;
    }
    return Tidied::Nothing;
}

std::wstring KeptAside(const PassingNames& names) {
    return Concat(L"The earlier file could not be put back, and the server keeps it as ",
                  Quoted(names.earlier), L'.');
}

}  // namespace orvelta::ftp
