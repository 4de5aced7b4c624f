#pragma once

#include <gmock/gmock.h>

#include <string>

#include "common/store/ftp_profile.h"
#include "common/store/macro_item.h"
#include "tests/support/driver.h"

namespace orvelta::test {

inline constexpr wchar_t kFtpTitle[] = L"Orvelta FTP";
inline constexpr wchar_t kFtpMacro[] = L"Nightly copy";
inline constexpr wchar_t kFtpPassword[] = L"open-s3same";

// One FTP item against tests/servers/ftp_server.py, whose faults go by the profile's user name. To begin
// with, it downloads a file that is there, shows nothing on the way and ends with a box.
class FtpTest : public testing::Test {
protected:
    void SetUp() override;

    // A megabyte that holds every byte value and every kind of line end.
    static std::string Content();

    static std::wstring RemoteFile(const std::wstring& name);

    // The commands that the server has received during this test.
    static TextList ServerLog();

    // Those that name a file, with the mark that makes a name unique as "*".
    static TextList FileCommands();

    // The remote file is still the one that the fixture stored, and nothing lies beside it.
    static void ExpectRemoteUntouched();

    // Stores the profile, and the item as the macro's only one.
    void Store(Hive hive = Hive::User) const;

    [[nodiscard]] static Program StartStored();
    [[nodiscard]] Program Start() const;

    struct Ending {
        // Of the box at the end.
        std::wstring message;
        DWORD exitCode = 0;
    };

    // Uploads the local file as `user` over a fresh copy of the remote file, and photographs the box at the
    // end.
    Ending UploadOverTheRemoteFile(const std::wstring& user, const std::wstring& screenshot);

    FtpProfile profile_;
    MacroItem item_;
};

}  // namespace orvelta::test
