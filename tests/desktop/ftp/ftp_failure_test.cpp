#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/ftp/ftp_fixture.h"

namespace orvelta::test {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

constexpr wchar_t kLost[] = L"FTP status: The connection to the server was lost.";
constexpr wchar_t kSilent[] = L"FTP status: The server did not answer in time.";
constexpr wchar_t kUnconfirmed[] = L"FTP status: The server did not confirm the transfer.";
constexpr wchar_t kRetracted[] = L"FTP status: The server refused the transfer (451: error on the server).";
constexpr wchar_t kNoSuchFile[] =
    L"FTP status: The server refused the transfer (550: no such file or folder, or no access).";

class FtpFailure : public FtpTest {
protected:
    // Runs the item and returns what its box said, after checking what holds for every failure.
    std::wstring RunToFailure() {
        WriteScratchFile(L"local.txt", local_);
        item_.window = keyword::kBalloon;
        const Program ovxfer = Start();
        const MessageDialog box;
        EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"local.txt"));
        box.Answer(IDOK);

        EXPECT_NE(ovxfer.WaitForExit(), 0u);
        EXPECT_TRUE(ReadFileBytes(ScratchPath(L"local.txt")) == local_);
        EXPECT_FALSE(HasTrayIcon(ovxfer));
        EXPECT_THAT(TrayBalloons(), Each(Field(&TrayBalloon::text, AllOf(Not(HasSubstr(kFtpPassword)),
                                                                         Not(testing::EndsWith(L"DONE."))))));
        return box.Message();
    }

    std::wstring RunAs(const std::wstring& user) {
        profile_.user = user;
        return RunToFailure();
    }

    std::string local_ = "old";
};

TEST_F(FtpFailure, WrongPassword) {
    profile_.password = L"wrong";
    EXPECT_EQ(RunToFailure(),
              L"Could not log in. Disconnecting...\r\n"
              L"Check your internet connection and/or all your FTP profile settings.\r\n"
              L"Alternatively, the server may be down.");
}

TEST_F(FtpFailure, DownloadsThatTheServerDoesNotFinish) {
    EXPECT_THAT(RunAs(L"dies"), AnyOf(kLost, kUnconfirmed));
    EXPECT_EQ(RunAs(L"shortens"), L"FTP status: The server sent only a part of the file.");
    EXPECT_EQ(RunAs(L"hangs-up"), kUnconfirmed);
    EXPECT_EQ(RunAs(L"retracts"), kRetracted);
    EXPECT_EQ(RunAs(L"fumbles"), kUnconfirmed);
    item_.target = L"missing DONE.";
    EXPECT_EQ(RunAs(L"liar"), kNoSuchFile);
}

// The server keeps its earlier file whole.
TEST_F(FtpFailure, UploadsThatTheServerDoesNotFinish) {
    item_.command = keyword::kFtpUpload;
    local_ = "new " + Content();
    EXPECT_THAT(RunAs(L"dies"), AnyOf(kLost, kUnconfirmed));
    ExpectRemoteUntouched();
    EXPECT_EQ(RunAs(L"hangs-up"), kUnconfirmed);
    ExpectRemoteUntouched();
    EXPECT_EQ(RunAs(L"retracts"), kRetracted);
    ExpectRemoteUntouched();
    EXPECT_EQ(RunAs(L"dies-at-STOR"), kLost);
    ExpectRemoteUntouched();
    // A server without room for the arriving file has none for the new one in the earlier one's place.
    EXPECT_EQ(RunAs(L"full"), L"FTP status: The server refused the transfer (553: name not allowed).");
    ExpectRemoteUntouched();
    // A folder in the target's place stays where it is, also where the server does not tell sizes.
    item_.target = L"in box";
    for (const wchar_t* user : {L"unreplacing", L"sizeless+unreplacing"}) {
        EXPECT_EQ(RunAs(user), kNoSuchFile) << user;
        ExpectRemoteUntouched();
    }
    item_.target = L"no folder/file.txt";
    EXPECT_EQ(RunAs(L"liar"), kNoSuchFile);
}

// Once the earlier file cannot come back, nothing is removed: the user is told where it is, and the new one
// lies beside it.
TEST_F(FtpFailure, AServerThatMovesTheEarlierFileAsideAndNoMore) {
    const struct {
        const wchar_t* user;
        std::wstring failure;
    } cases[] = {
        {L"renames-once",
         L"FTP status: The server could not put the new file in place, and keeps the earlier one as "},
        {L"renames-once+dies-at-RNTO",
         Concat(kLost, L" The earlier file could not be put back, and the server keeps it as ")},
    };
    local_ = "new " + Content();
    WriteScratchFile(L"local.txt", local_);
    for (const auto& [user, failure] : cases) {
        SCOPED_TRACE(user);
        const auto [message, exitCode] =
            UploadOverTheRemoteFile(user, Concat(L"ovxfer-earlier-file-aside-", user));
        EXPECT_NE(exitCode, 0u);

        const TextList entries = FolderEntries(RemoteFile(L"in box"));
        ASSERT_EQ(entries.size(), 2u);
        const std::wstring earlier = entries[0];
        EXPECT_THAT(earlier, testing::EndsWith(L".old"));
        EXPECT_EQ(message, Concat(failure, Quoted(L"/in box/" + earlier), L'.'));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(L"in box/" + earlier)) == Content());
        EXPECT_EQ(entries[1], ReplaceAll(earlier, L".old", L".part"));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(L"in box/" + entries[1])) == local_);
        for (const std::wstring& entry : entries) {
            ASSERT_TRUE(RemoveFile(RemoteFile(L"in box/" + entry)));
        }
    }
}

// However the server fails while the new file takes the earlier one's place, the earlier file is put back
// under its name, on a connection of its own, and nothing is left beside it.
TEST_F(FtpFailure, AServerThatStallsOrBreaksOffWhileTheNewFileTakesItsPlace) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"stalls-at-RNFR", kSilent},
        {L"stalls-at-RNTO", kSilent},
        {L"unreplacing+stalls-at-RNTO", kSilent},
        {L"unreplacing+dies-at-RNTO", kLost},
    };
    item_.command = keyword::kFtpUpload;
    local_ = "new " + Content();
    profile_.time = L"1";
    for (const auto& [user, failure] : cases) {
        SCOPED_TRACE(user);
        EXPECT_EQ(RunAs(user), failure);
        ExpectRemoteUntouched();
    }
}

TEST_F(FtpFailure, AServerThatGoesSilent) {
    profile_.time = L"1";
    local_ = Content() + "differs";
    for (const wchar_t* command : {keyword::kFtpDownload, keyword::kFtpUpload}) {
        item_.command = command;
        for (const wchar_t* user : {L"mute", L"stalls", L"withholds"}) {
            EXPECT_EQ(RunAs(user), kSilent) << command << ", " << user;
            ExpectRemoteUntouched();
        }
    }
}

TEST_F(FtpFailure, LocalFilesThatCannotBeUsed) {
    item_.file = ScratchPath(LR"(no folder\file.txt)");
    EXPECT_EQ(RunToFailure(), Concat(L"FTP status: Could not write the file ", Quoted(item_.file), L'.'));

    item_.command = keyword::kFtpUpload;
    EXPECT_EQ(RunToFailure(), Concat(L"FTP status: Could not open the file ", Quoted(item_.file), L'.'));
    EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == Content());
}

TEST_F(FtpFailure, TextsThatWouldChangeTheCommandAreNotSent) {
    const std::wstring target = std::exchange(item_.target, L"a\r\nDELE /in box/remote.txt");
    EXPECT_EQ(RunToFailure(), L"FTP status: The remote path must not contain a line break.");

    // UTF-8 cannot spell half a character, nor the Western code page a Cyrillic letter.
    item_.command = keyword::kFtpUpload;
    for (const auto& [server, name] :
         {std::pair(L"FTP_PORT", L"half \xD800.txt"), std::pair(L"FTP_PORT_WESTERN", L"Отчёт.txt")}) {
        profile_.port = std::to_wstring(ServerPort(server));
        item_.target = name;
        EXPECT_EQ(RunToFailure(), L"FTP status: The remote path contains a character that cannot be sent.")
            << server;
    }

    item_.target = target;
    EXPECT_EQ(RunAs(L"tester\nDELE x"), L"FTP status: The user name must not contain a line break.");
    EXPECT_THAT(ServerLog(), Each(Not(AnyOf(HasSubstr(L"DELE"), HasSubstr(L"STOR")))));
}

TEST_F(FtpFailure, AddressesThatLeadNowhere) {
    // The server's own port, were it cut to 16 bits.
    profile_.port = std::to_wstring(ServerPort(L"FTP_PORT") + 65536);
    EXPECT_EQ(RunToFailure(), L"FTP status: The profile's address or port is not valid.");
    profile_.port = L"1";
    EXPECT_EQ(RunToFailure(), L"FTP status: Could not connect to the server.");
}

TEST_F(FtpFailure, ADamagedOrDeletedProfile) {
    Store();
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, *NamedKey(kFtpKey, profile_.name), L"Pass", L"x"));
    const Program damaged = StartStored();
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"password is damaged"));
    EXPECT_NE(damaged.WaitForExit(), 0u);

    ASSERT_TRUE(DeleteFtpProfile(profile_.name));
    const Program deleted = StartStored();
    EXPECT_EQ(AnswerMessage(), kProfileDeletedMessage);
    EXPECT_NE(deleted.WaitForExit(), 0u);
    EXPECT_THAT(ServerLog(), ElementsAre(L""));
}

TEST_F(FtpFailure, WithoutAlertItEndsByItself) {
    item_.wait = keyword::kWait;
    item_.window = keyword::kProgressAndBalloon;
    item_.target = L"missing.txt";
    EXPECT_NE(Start().WaitForExit(), 0u);
    EXPECT_THAT(TrayBalloons(), testing::Contains(TrayBalloon{L"Orvelta", kNoSuchFile}));

    profile_.password = L"wrong";
    EXPECT_NE(Start().WaitForExit(), 0u);
}

}  // namespace
}  // namespace orvelta::test
