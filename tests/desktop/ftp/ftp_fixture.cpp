#include "tests/desktop/ftp/ftp_fixture.h"

#include <random>
#include <regex>

#include "common/base/helper_argument.h"
#include "common/base/paths.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "common/system/own_files.h"

namespace orvelta::test {

void FtpTest::SetUp() {
    profile_ = {.name = L"Loopback",
                .host = L"127.0.0.1",
                .port = std::to_wstring(ServerPort(L"FTP_PORT")),
                .time = L"600",
                .user = L"tester",
                .password = kFtpPassword};
    item_ = {.module = KindKeyword(TaskKind::Explorer),
             .file = ScratchPath(L"local.txt"),
             .command = keyword::kFtpDownload,
             .target = L"in box/remote.txt",
             .wait = keyword::kAlert,
             .overwrite = profile_.name};
    for (const std::wstring& name : FolderEntries(RemoteFile(L""))) {
        RemoveTree(RemoteFile(name));
    }
    ASSERT_TRUE(CreateFolders(RemoteFile(L"in box")));
    ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content()));
    ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));
    // What the uploads of earlier tests have left to tidy up.
    RemoveTree(GetUserFilesFolder() + L"FTP uploads");
}

std::string FtpTest::Content() {
    std::string bytes = "Looks like text\nbut\r\nis not\r";
    for (std::minstd_rand random(1); bytes.size() < 1'000'000;) {
        bytes += static_cast<char>(random() >> 8);
    }
    return bytes;
}

std::wstring FtpTest::RemoteFile(const std::wstring& name) {
    return AddBackslash(ServerPath(L"FTP_ROOT")) + ReplaceAll(name, L"/", L"\\");
}

TextList FtpTest::ServerLog() {
    return Split(GetFile(ServerPath(L"FTP_LOG")), L"\n");
}

TextList FtpTest::FileCommands() {
    static const std::wregex kMark(L"\\.orvelta-[0-9a-f]{8}\\.");
    TextList commands;
    for (const std::wstring& line : ServerLog()) {
        if (std::regex_search(line, std::wregex(L"^(STOR|RNFR|RNTO|DELE) "))) {
            commands.push_back(std::regex_replace(line, kMark, L".*."));
        }
    }
    return commands;
}

void FtpTest::ExpectRemoteUntouched() {
    EXPECT_TRUE(ReadFileBytes(RemoteFile(L"in box/remote.txt")) == Content());
    EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), testing::ElementsAre(L"remote.txt"));
    EXPECT_THAT(FolderEntries(RemoteFile(L"")), testing::ElementsAre(L"in box"));
}

void FtpTest::Store(Hive hive) const {
    ASSERT_TRUE(WriteFtpProfile(profile_));
    ASSERT_TRUE(StoredMacro(kFtpMacro, hive).ReplaceItems({&item_, 1}, 1));
}

Program FtpTest::StartStored() {
    return Program(Installed(LR"(Common\ovxfer.exe)"), FormatHelperArgument({kFtpMacro, L"Apps1"}));
}

Program FtpTest::Start() const {
    Store();
    return StartStored();
}

FtpTest::Ending FtpTest::UploadOverTheRemoteFile(const std::wstring& user, const std::wstring& screenshot) {
    EXPECT_TRUE(WriteFileBytes(RemoteFile(L"in box/remote.txt"), Content()));
    item_.command = keyword::kFtpUpload;
    profile_.user = user;
    const Program ovxfer = Start();
    const MessageDialog box;
    Screenshot(screenshot, box);
    Ending ending{.message = box.Message()};
    box.Answer(IDOK);
    ending.exitCode = ovxfer.WaitForExit();
    return ending;
}

}  // namespace orvelta::test
