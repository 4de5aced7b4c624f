#include "taskprograms/ftp/upload_in_place.h"

#include <tuple>

#include "common/base/text.h"
#include "common/net/internet.h"

namespace orvelta::ftp {
namespace {

constexpr int kReadyForTarget = 350;

enum class Renaming { Done, SourceRefused, TargetRefused, Failed };

struct RenameResult {
    Renaming renaming;
    // The reply that ended it.
    FtpReply reply;
};

// A permanent refusal says that the server will not do it; a transient one, or none, that it could not.
Renaming Refusal(const FtpReply& reply, Renaming refused) {
    return reply.code >= 500 ? refused : Renaming::Failed;
}

RenameResult Rename(FtpConnection& connection, const std::wstring& from, const std::wstring& to) {
    const FtpReply source = connection.Ask(L"RNFR " + from);
    if (source.code != kReadyForTarget) {
        return {Refusal(source, Renaming::SourceRefused), source};
    }
    const FtpReply target = connection.Ask(L"RNTO " + to);
    if (target.code / 100 == 2) {
        return {Renaming::Done, target};
    }
    return {Refusal(target, Renaming::TargetRefused), target};
}

[[noreturn]] void Fail(const FtpReply& reply) {
    throw net::TransferFailure{reply.code != 0
                                   ? DescribeRefusal(reply.code)
                                   : net::DescribeInternetError(ERROR_INTERNET_CONNECTION_ABORTED)};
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
            // Some servers take only names of their liking. Nothing has reached this one.
            return StoreStraight(false);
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
                return StoreStraight(true);
            case Renaming::TargetRefused:
                return ReplaceEarlier(bytes);
            case Renaming::Failed:
                break;
        }
        stage_.Unplace();
        Fail(result.reply);
    }

    // Many servers rename only onto a free name. The earlier file steps aside, under a name of its own, for
    // the two commands that the new one takes to come in, and can come back should that fail.
    std::uint64_t ReplaceEarlier(std::uint64_t bytes) {
        // A folder in the target's place must stay where it is. Not every server refuses to tell its size.
        if (!connection_.AskSize(remotePath_) || connection_.Ask(L"CWD " + remotePath_).code / 100 == 2) {
            return StoreStraight(true);
        }
        const RenameResult aside = Rename(connection_, remotePath_, names_.earlier);
        if (aside.renaming == Renaming::Failed) {
            stage_.Unplace();
            Fail(aside.reply);
        }
        if (aside.renaming != Renaming::Done) {
            return StoreStraight(true);
        }
        const RenameResult in = Rename(connection_, names_.arriving, remotePath_);
        if (in.renaming == Renaming::Done) {
            // A server that does not delete keeps it; the target is right either way.
            std::ignore = connection_.Ask(L"DELE " + names_.earlier);
            std::ignore = stage_.Settle();
            return bytes;
        }
        if (Rename(connection_, names_.earlier, remotePath_).renaming != Renaming::Done) {
            std::ignore = stage_.Settle();
            throw net::TransferFailure{
                Concat(L"The server could not put the new file in place, and keeps the earlier one as ",
                       Quoted(names_.earlier), L'.')};
        }
        if (in.renaming == Renaming::Failed) {
            stage_.Unplace();
            Fail(in.reply);
        }
        return StoreStraight(true);
    }

    // As an upload without the arriving name does, for a server that would not have one.
    std::uint64_t StoreStraight(bool arrived) {
        if (arrived) {
            // A server that does not delete keeps it, since it would not rename it either.
            std::ignore = connection_.Ask(L"DELE " + names_.arriving);
        }
        if (!(arrived || stage_.BeginPlacing()) || !stage_.Settle()) {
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

std::optional<PassingNames> NamesBeside(std::wstring_view remotePath, std::uint32_t unique) {
    const size_t slash = remotePath.rfind(L'/');
    if (remotePath.substr(slash == remotePath.npos ? 0 : slash + 1).empty()) {
        return std::nullopt;
    }
    std::wstring mark(8, L'0');
    for (auto digit = mark.rbegin(); digit != mark.rend(); ++digit, unique >>= 4) {
        *digit = L"0123456789abcdef"[unique % 16];
    }
    const std::wstring stem = Concat(remotePath, L".orvelta-", mark);
    return PassingNames{.arriving = stem + L".part", .earlier = stem + L".old"};
}

std::uint64_t StoreInPlace(FtpConnection& connection, HANDLE localFile, const std::wstring& remotePath,
                           const PassingNames& names, DataType type, UploadStage& stage) {
    return Placement(connection, localFile, remotePath, names, type, stage).Run();
}

}  // namespace orvelta::ftp
