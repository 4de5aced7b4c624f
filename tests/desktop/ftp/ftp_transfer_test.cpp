#include <algorithm>

#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/ftp/ftp_fixture.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using FtpTransfer = FtpTest;

TEST_F(FtpTransfer, DownloadsByteForByteOverALongerFileAndTellsInBalloons) {
    WriteScratchFile(L"local.txt", Content() + "and more");
    item_.window = keyword::kBalloon;
    item_.wait = keyword::kWait;
    const Program ovxfer = Start();

    EXPECT_TRUE(WaitFor([&] { return IsWindowShown(kFtpTitle) || !ovxfer.IsRunning(); }));
    EXPECT_FALSE(IsWindowShown(kFtpTitle));
    EXPECT_EQ(ovxfer.WaitForExit(), 0u);
    EXPECT_TRUE(ReadFileBytes(item_.file) == Content());
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"local.txt"));
    EXPECT_THAT(ServerLog(), Contains(L"PASV"));
    // A plain name reads the same in every code page.
    EXPECT_THAT(ServerLog(), Not(Contains(L"FEAT")));
    EXPECT_THAT(TrayBalloons(),
                ElementsAre(TrayBalloon{L"Orvelta", L"Executing FTP: Nightly copy.ovx"},
                            TrayBalloon{L"Orvelta", L"FTP status: Connecting to 127.0.0.1..."},
                            TrayBalloon{L"Orvelta", LR"(FTP status: RETR "/in box/remote.txt")"},
                            TrayBalloon{L"Orvelta", L"FTP status: 1000000 bytes received. DONE."}));
    EXPECT_FALSE(HasTrayIcon(ovxfer));
}

TEST_F(FtpTransfer, UploadsByteForByteAndEndsOnlyAfterItsAlert) {
    item_.command = keyword::kFtpUpload;
    item_.file = WriteScratchFile(L"local.txt", Content());
    item_.target = L"in box/sent.txt";
    item_.window = keyword::kProgress;
    const Program ovxfer = Start();

    const MessageDialog box;
    EXPECT_EQ(box.Title(), kFtpTitle);
    EXPECT_EQ(box.Message(), L"FTP status: 1000000 bytes sent. DONE.");
    EXPECT_FALSE(IsWindowShown(kFtpTitle));
    EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == Content());
    box.Answer(IDOK);
    EXPECT_EQ(ovxfer.WaitForExit(), 0u);
    EXPECT_THAT(TrayBalloons(), IsEmpty());
}

// The earlier file stays whole until the new one has arrived whole, on every kind of server.
TEST_F(FtpTransfer, UploadsOverAnEarlierFileOnlyOnceTheNewOneHasArrived) {
    const std::wstring part = LR"(/in box/remote.txt.*.part)";
    const std::wstring old = LR"(/in box/remote.txt.*.old)";
    const std::wstring target = LR"(/in box/remote.txt)";
    const struct {
        const wchar_t* user;
        TextList commands;
    } cases[] = {
        {L"tester", {L"STOR " + part, L"RNFR " + part, L"RNTO " + target}},
        {L"unreplacing",
         {L"STOR " + part, L"RNFR " + part, L"RNTO " + target, L"RNFR " + target, L"RNTO " + old,
          L"RNFR " + part, L"RNTO " + target, L"DELE " + old}},
        // A folder in the target's place answers a change of folder.
        {L"sizeless+unreplacing",
         {L"STOR " + part, L"RNFR " + part, L"RNTO " + target, L"RNFR " + target, L"RNTO " + old,
          L"RNFR " + part, L"RNTO " + target, L"DELE " + old}},
        {L"unrenaming", {L"STOR " + part, L"RNFR " + part, L"DELE " + part, L"STOR " + target}},
        // It has put the new file in place, but its answer never comes.
        {L"unreplacing+hushes-at-RNTO",
         {L"STOR " + part, L"RNFR " + part, L"RNTO " + target, L"RNFR " + target, L"RNTO " + old,
          L"RNFR " + part, L"RNTO " + target, L"DELE " + old}},
    };
    const std::string content = "new " + Content();
    item_.command = keyword::kFtpUpload;
    item_.file = WriteScratchFile(L"local.txt", content);
    profile_.time = L"1";
    for (const auto& [user, commands] : cases) {
        ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content()));
        ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));
        profile_.user = user;
        const Program ovxfer = Start();
        EXPECT_EQ(AnswerMessage(), L"FTP status: 1000004 bytes sent. DONE.") << user;
        EXPECT_EQ(ovxfer.WaitForExit(), 0u);
        EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == content) << user;
        EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), ElementsAre(L"remote.txt")) << user;
        EXPECT_EQ(FileCommands(), commands) << user;
    }
}

// A server that keeps a whole file beside the new one: the upload has succeeded, and its status says which
// file stays and why. The next transfer to the server removes an earlier file that the server did not refuse
// to.
TEST_F(FtpTransfer, SaysWhichFileTheServerKeepsBesideTheNewOne) {
    const std::string content = "new " + Content();
    const struct {
        const wchar_t* user;
        const wchar_t* kept;
        std::string keptContent;
        const wchar_t* why;
        bool removedNextTime;
    } cases[] = {
        {L"unreplacing+undeleting", L"the earlier file", Content(), L"it refused to delete it", false},
        {L"unrenaming+undeleting", L"a copy of the new file", content, L"it refused to delete it", false},
        {L"unreplacing+stalls-at-DELE", L"the earlier file", Content(),
         L"it did not answer in time when it was to be deleted", true},
        {L"unreplacing+dies-at-DELE", L"the earlier file", Content(),
         L"the connection broke before it was deleted", true},
    };
    item_.file = WriteScratchFile(L"local.txt", content);
    profile_.time = L"1";
    for (const auto& [user, kept, keptContent, why, removedNextTime] : cases) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));
        const auto [message, exitCode] = UploadOverTheRemoteFile(user, Concat(L"ovxfer-kept-", user));
        EXPECT_EQ(exitCode, 0u);

        EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == content);
        const TextList entries = FolderEntries(RemoteFile(L"in box"));
        ASSERT_EQ(entries.size(), 2u);
        const std::wstring copy = L"in box/" + entries[1];
        EXPECT_EQ(message, Concat(L"FTP status: The server keeps ", kept, L" as ", Quoted(L'/' + copy),
                                  L", since ", why, L". 1000004 bytes sent. DONE."));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(copy)) == keptContent);
        // Nothing moves the earlier file back over the new one.
        const TextList commands = FileCommands();
        EXPECT_THAT(
            TextList(std::ranges::find_if(commands, [](const auto& c) { return c.starts_with(L"DELE"); }),
                     commands.end()),
            Each(Not(StartsWith(L"RN"))));

        item_.command = keyword::kFtpDownload;
        const Program next = Start();
        const std::wstring nextStatus = AnswerMessage();
        EXPECT_EQ(next.WaitForExit(), 0u);
        item_.command = keyword::kFtpUpload;
        item_.file = ScratchPath(L"local.txt");
        if (removedNextTime) {
            EXPECT_EQ(nextStatus,
                      Concat(L"FTP status: Removed ", Quoted(L'/' + copy),
                             L", the earlier file that an upload to \"/in box/remote.txt\" left beside "
                             L"the new one. 1000004 bytes received. DONE."));
            EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), ElementsAre(L"remote.txt"));
        } else {
            EXPECT_EQ(nextStatus, L"FTP status: 1000004 bytes received. DONE.");
            ASSERT_TRUE(RemoveFile(RemoteFile(copy)));
        }
    }
}

// Any name that Windows holds arrives as it is written: in UTF-8 where the server lists that among its
// features or agrees to be asked for it, and in the system's code page where it does neither. The server is
// asked on a short connection that has ended before the transfer's own one logs in.
TEST_F(FtpTransfer, NamesArriveAsWritten) {
    const struct {
        const wchar_t* server;
        const wchar_t* name;
    } cases[] = {
        {L"FTP_PORT", L"café résumé.txt"},
        // Their UTF-8 holds each of the bytes that the Western code page leaves without a letter.
        {L"FTP_PORT", L"Отчёт НАЁ ЍЏ.txt"},
        {L"FTP_PORT", L"日本 \U0001F4C4.txt"},
        {L"FTP_PORT_REFUSES_OPTS", L"Élève café.txt"},
        {L"FTP_PORT_REFUSES_OPTS", L"Отчёт НАЁ ЍЏ.txt"},
        {L"FTP_PORT_REFUSES_OPTS", L"日本 \U0001F4C4.txt"},
        // Where the features stay unknown, the answer to OPTS UTF8 ON decides.
        {L"FTP_PORT_HIDES_FEAT", L"Отчёт.txt"},
        {L"FTP_PORT_WESTERN", L"café résumé.txt"},
    };
    const std::string content = "new " + Content();
    const auto transfer = [this](const wchar_t* status) {
        ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));
        const Program ovxfer = Start();
        EXPECT_EQ(AnswerMessage(), status);
        const TextList log = ServerLog();
        EXPECT_THAT(TextList(log.begin(), log.begin() + std::min<size_t>(log.size(), 3)),
                    ElementsAre(L"FEAT", L"QUIT", L"USER tester"));
        EXPECT_EQ(std::ranges::count(log, L"OPTS UTF8 ON"), 1);
    };
    for (const auto& [server, name] : cases) {
        SCOPED_TRACE(ToUtf8(Concat(server, L": ", name)));
        profile_.port = std::to_wstring(ServerPort(server));
        item_.target = Concat(L"in box/", name);
        ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content()));
        transfer(L"FTP status: 1000000 bytes received. DONE.");
        EXPECT_TRUE(ReadFileBytes(item_.file) == Content());

        item_.command = keyword::kFtpUpload;
        item_.file = WriteScratchFile(L"sent.txt", content);
        transfer(L"FTP status: 1000004 bytes sent. DONE.");
        EXPECT_THAT(FolderEntries(RemoteFile(L"in box")), UnorderedElementsAre(L"remote.txt", name));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(item_.target)) == content);

        for (const std::wstring& entry : FolderEntries(RemoteFile(L"in box"))) {
            if (entry != L"remote.txt") {
                ASSERT_TRUE(RemoveFile(RemoteFile(L"in box/" + entry)));
            }
        }
        item_.command = keyword::kFtpDownload;
        item_.file = ScratchPath(L"local.txt");
    }
}

// The server is asked on a connection of its own, whose silence costs the time-out, not the transfer.
TEST_F(FtpTransfer, GoesOnWhenTheServerKeepsItsFeaturesToItself) {
    profile_.port = std::to_wstring(ServerPort(L"FTP_PORT_IGNORES_FEAT"));
    profile_.time = L"2";
    item_.target = L"in box/Отчёт.txt";
    ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content()));
    const Program ovxfer = Start();
    EXPECT_EQ(AnswerMessage(), L"FTP status: 1000000 bytes received. DONE.");
    EXPECT_THAT(ServerLog(), Contains(L"OPTS UTF8 ON"));
}

TEST_F(FtpTransfer, TheRunnerWaitsForEachTransferAndGoesOnAfterAFailedOne) {
    item_.wait = keyword::kWait;
    MacroItem sendBack = item_;
    sendBack.command = keyword::kFtpUpload;
    sendBack.target = L"sent back.txt";
    MacroItem broken = item_;
    broken.overwrite = L"Dying";
    ASSERT_TRUE(WriteFtpProfile(profile_));
    profile_.name = broken.overwrite;
    profile_.user = L"dies";
    ASSERT_TRUE(WriteFtpProfile(profile_));

    PlayToEnd({item_, broken, sendBack});
    EXPECT_TRUE(ReadFileBytes(RemoteFile(sendBack.target)) == Content());
}

TEST_F(FtpTransfer, ConvertsLineEndsOnlyInTextMode) {
    ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), "one\ntwo\n"));
    const std::pair<const wchar_t*, const char*> cases[] = {
        {keyword::kText, "one\r\ntwo\r\n"}, {keyword::kBinary, "one\ntwo\n"}, {L"Typed in", "one\ntwo\n"}};
    for (const auto& [mode, expected] : cases) {
        profile_.mode = mode;
        const Program ovxfer = Start();
        AnswerMessage();
        EXPECT_EQ(ReadFileBytes(item_.file), expected) << mode;
    }
}

TEST_F(FtpTransfer, NeedsNeitherASizeNorAnyContentNorATimeOut) {
    profile_.user = L"sizeless";
    profile_.time = L"";
    for (const std::string& content : {Content(), std::string()}) {
        ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), content));
        const Program ovxfer = Start();
        EXPECT_EQ(AnswerMessage(),
                  Concat(L"FTP status: ", std::to_wstring(content.size()), L" bytes received. DONE."));
        EXPECT_TRUE(ReadFileBytes(item_.file) == content);
    }
}

TEST_F(FtpTransfer, WithoutAVerdictTheSizeOnTheServerConfirmsIt) {
    profile_.user = L"mumbles";
    const Program download = Start();
    EXPECT_EQ(AnswerMessage(), L"FTP status: 1000000 bytes received. DONE.");

    item_.command = keyword::kFtpUpload;
    item_.target = L"sent back.txt";
    const Program upload = Start();
    EXPECT_EQ(AnswerMessage(), L"FTP status: 1000000 bytes sent. DONE.");
}

TEST_F(FtpTransfer, MayTakeLongerThanTheTimeOutWhileDataArrives) {
    ASSERT_TRUE(WriteFileBytes(RemoteFile(item_.target), Content().substr(0, 300'000)));
    profile_.user = L"crawls";
    profile_.time = L"5";
    const Program ovxfer = Start();
    EXPECT_EQ(AnswerMessage(), L"FTP status: 300000 bytes received. DONE.");
}

TEST_F(FtpTransfer, FallsBackOnTheMachineWideCopyOfItemAndProfile) {
    Store(Hive::Machine);
    ASSERT_TRUE(DeleteRegKeyTree(HKEY_CURRENT_USER, kFtpKey));
    EXPECT_EQ(StartStored().WaitForExit(), 0u);
    EXPECT_TRUE(ReadFileBytes(item_.file) == Content());

    // The user's own item, without a profile, still decides what is shown.
    MacroItem own = item_;
    own.overwrite = L"";
    own.target = L"another.txt";
    ASSERT_TRUE(StoredMacro(kFtpMacro).ReplaceItems({&own, 1}, 1));
    const Program ovxfer = StartStored();
    EXPECT_EQ(AnswerMessage(), L"FTP status: 1000000 bytes received. DONE.");
}

TEST_F(FtpTransfer, ShowsProgressAndCancelsAStalledDownloadWithoutATrace) {
    WriteScratchFile(L"local.txt", "old");
    profile_.user = L"stalls";
    item_.window = keyword::kProgressAndBalloon;
    const Program typist = Probe(L"..\\typist\\typist.exe", {.title = L"Typist"}).Start();
    const Program ovxfer = Start();

    const Window form = WaitForWindow(kFtpTitle);
    EXPECT_EVENTUALLY(ProgressBar(form).Position(), testing::Gt(0));
    EXPECT_EQ(ProgressBar(form).Maximum(), 1'000'000);
    EXPECT_TRUE(HasLabel(form, L"Executing FTP: Nightly copy.ovx"));
    EXPECT_EQ(TrayIcon(ovxfer).Tip(), L"Executing FTP: Nightly copy.ovx");
    EXPECT_FALSE(form.IsForeground());
    Screenshot(L"ovxfer", form);

    Button(form, L"Cancel").Click();
    EXPECT_NE(ovxfer.WaitForExit(), 0u);
    EXPECT_EQ(ReadFileBytes(item_.file), "old");
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"local.txt"));
    EXPECT_FALSE(HasTrayIcon(ovxfer));
}

// Its temporary file goes with the process, however that ends.
TEST_F(FtpTransfer, ADownloadEndedByForceLeavesNothingBehind) {
    WriteScratchFile(L"local.txt", "old");
    profile_.user = L"stalls";
    item_.window = keyword::kProgress;
    Program ovxfer = Start();
    EXPECT_EVENTUALLY(ProgressBar(WaitForWindow(kFtpTitle)).Position(), testing::Gt(0));
    EXPECT_THAT(FolderEntries(ScratchFolder()), testing::SizeIs(2));

    ovxfer.End();
    EXPECT_EQ(ReadFileBytes(item_.file), "old");
    EXPECT_EVENTUALLY(FolderEntries(ScratchFolder()), ElementsAre(L"local.txt"));
}

TEST_F(FtpTransfer, CancelsAStalledUploadAndKeepsTheEarlierFile) {
    item_.command = keyword::kFtpUpload;
    item_.file = WriteScratchFile(L"local.txt", "new " + Content());
    item_.window = keyword::kProgress;
    profile_.user = L"stalls";
    const Program ovxfer = Start();

    const Window form = WaitForWindow(kFtpTitle);
    EXPECT_EVENTUALLY(ProgressBar(form).Position(), testing::Gt(0));
    Button(form, L"Cancel").Click();
    EXPECT_NE(ovxfer.WaitForExit(), 0u);
    ExpectRemoteUntouched();
}

// The earlier file stands aside, and the server does not answer the rename that would replace it.
TEST_F(FtpTransfer, CancelsAnUploadThatStallsWhileTheEarlierFileStandsAside) {
    item_.command = keyword::kFtpUpload;
    item_.file = WriteScratchFile(L"local.txt", "new " + Content());
    item_.window = keyword::kProgress;
    profile_.user = L"unreplacing+stalls-at-RNTO";
    profile_.time = L"1";
    const Program ovxfer = Start();

    const Window form = WaitForWindow(kFtpTitle);
    EXPECT_EVENTUALLY(FileCommands(), testing::SizeIs(7));
    Button(form, L"Cancel").Click();
    EXPECT_NE(ovxfer.WaitForExit(), 0u);
    ExpectRemoteUntouched();
}

TEST_F(FtpTransfer, FindsTheHelpFileAboveItsOwnFolder) {
    profile_.user = L"stalls";
    item_.window = keyword::kProgress;
    const Program ovxfer = Start();
    Button(WaitForWindow(kFtpTitle), L"Help").Click();
    WaitForWindowThat(L"the help viewer",
                      [](const Window& window) { return window.ClassName() == L"HH Parent"; });
}

}  // namespace
}  // namespace orvelta::test
