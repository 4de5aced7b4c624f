#include "taskprograms/ftp/ftp_request.h"

#include <algorithm>

#include "common/store/ftp_profile.h"
#include "common/store/stored_macro.h"

namespace orvelta::ftp {
namespace {

constexpr int kLongestTimeout = 32767;

FtpMode ParseMode(const std::wstring& mode) {
    if (mode == keyword::kText) {
        return FtpMode::Text;
    }
    return mode == keyword::kBinary ? FtpMode::Binary : FtpMode::Auto;
}

// The profile dialog accepts an empty box and 0, which get the value of a new profile.
int PositiveOr(const std::wstring& number, const std::wstring& fallback) {
    const int value = ToInt(number);
    return value > 0 ? value : ToInt(fallback);
}

}  // namespace

bool IsTransferItem(const MacroItem& item) {
    return item.Kind() == TaskKind::Explorer &&
           (item.command == keyword::kFtpUpload || item.command == keyword::kFtpDownload);
}

FtpDisplay ReadDisplay(const task::Task& task) {
    if (task.hive != Hive::User) {
        return {};
    }
    const MacroItem& item = task.item;
    const bool both = item.window == keyword::kProgressAndBalloon;
    return {.progressWindow = both || item.window == keyword::kProgress,
            .balloons = both || item.window == keyword::kBalloon,
            .alert = item.wait == keyword::kAlert || item.wait == keyword::kAlertAndWait};
}

std::optional<FtpRequest> ReadRequest(const task::Task& task) {
    // An FTP item keeps its profile's name in `overwrite`.
    const Hive hive = task.item.overwrite.empty() ? Hive::Machine : task.hive;
    const std::optional<MacroItem> item =
        hive == task.hive ? task.item : StoredMacro(task.macro, hive).ReadItem(task.item.id);
    const std::optional<FtpProfile> profile = item ? ReadFtpProfile(item->overwrite, hive) : std::nullopt;
    if (!item || !profile) {
        return std::nullopt;
    }
    const FtpProfile defaults;
    return FtpRequest{
        .upload = item->command == keyword::kFtpUpload,
        .localPath = item->file,
        .remotePath = L'/' + item->target,
        .host = Trim(profile->host),
        .port = PositiveOr(profile->port, defaults.port),
        .user = profile->user,
        .password = profile->password,
        .mode = ParseMode(profile->mode),
        .timeout = std::chrono::seconds(std::min(PositiveOr(profile->time, defaults.time), kLongestTimeout)),
    };
}

}  // namespace orvelta::ftp
