#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "taskprograms/ftp/ftp_client.h"
#include "taskprograms/task_start.h"

// What a stored item and its profile ask for.
namespace orvelta::ftp {

struct FtpDisplay {
    bool progressWindow = false;
    bool balloons = false;
    bool alert = false;
};

// An Explorer item that uploads or downloads.
bool IsTransferItem(const MacroItem& item);

// An item of the machine-wide copy shows nothing: it runs where nobody may be there to close a box.
FtpDisplay ReadDisplay(const task::Task& task);

struct FtpRequest {
    bool upload = false;
    std::wstring localPath;
    std::wstring remotePath;

    std::wstring host;
    int port = 0;
    std::wstring user;
    // Without a value when the stored one is damaged.
    std::optional<std::wstring> password;
    FtpMode mode = FtpMode::Auto;
    std::chrono::seconds timeout{};
};

// Empty when the item's profile no longer exists.
[[nodiscard]] std::optional<FtpRequest> ReadRequest(const task::Task& task);

}  // namespace orvelta::ftp
