// An upload that passes through files beside its target, ended by force at each of its steps: the next
// transfer to that server puts right what it left, and touches nothing else.

#include "common/system/files.h"
#include "common/system/own_files.h"
#include "tests/desktop/ftp/ftp_fixture.h"

namespace orvelta::test {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr wchar_t kTarget[] = L"/in box/remote.txt";
constexpr wchar_t kDone[] = L"5 bytes received. DONE.";

// Named as an upload's own files are, but made by none.
constexpr wchar_t kAlikePart[] = L"remote.txt.orvelta-0badcafe.part";
constexpr wchar_t kAlikeEarlier[] = L"remote.txt.orvelta-0badcafe.old";

class FtpEndedUpload : public FtpTest {
protected:
    void SetUp() override {
        FtpTest::SetUp();
        for (const wchar_t* name : {L"small.txt", kAlikePart, kAlikeEarlier}) {
            ASSERT_TRUE(WriteFileBytes(InBox(name), "small"));
        }
        item_.command = keyword::kFtpUpload;
        item_.file = WriteScratchFile(L"local.txt", New());
        item_.window = keyword::kProgress;
    }

    static std::wstring InBox(const std::wstring& name) { return RemoteFile(L"in box/" + name); }

    // The one of the ended upload's own files beside the target whose name ends so, or empty.
    static std::wstring LeftBeside(const std::wstring& ending) {
        for (const std::wstring& entry : FolderEntries(RemoteFile(L"in box"))) {
            if (entry.ends_with(ending) && entry != kAlikePart && entry != kAlikeEarlier) {
                return L"/in box/" + entry;
            }
        }
        return {};
    }

    // Waits until the server has had `commands` that name a file and the upload has sent something, then
    // ends the program by force.
    void EndUploadAfter(size_t commands) {
        Program ovxfer = Start();
        EXPECT_EVENTUALLY(ProgressBar(WaitForWindow(kFtpTitle)).Position(), Gt(0));
        EXPECT_EVENTUALLY(FileCommands(), SizeIs(commands));
        ovxfer.End();
    }

    // The next transfer to the server: a download of another file. Returns its status.
    std::wstring DownloadAnotherFile(const std::wstring& screenshot = {}) {
        const MacroItem upload = std::exchange(item_, MacroItem{.module = item_.module,
                                                                .file = ScratchPath(L"small.txt"),
                                                                .command = keyword::kFtpDownload,
                                                                .target = L"in box/small.txt",
                                                                .wait = keyword::kAlert,
                                                                .overwrite = item_.overwrite});
        const Program ovxfer = Start();
        const MessageDialog box;
        if (!screenshot.empty()) {
            Screenshot(screenshot, box);
        }
        std::wstring status = box.Message();
        box.Answer(IDOK);
        EXPECT_EQ(ovxfer.WaitForExit(), 0u);
        EXPECT_EQ(ReadFileBytes(item_.file), "small");
        item_ = upload;
        return status;
    }

    // Only the target, the other file and the look-alikes.
    static void ExpectNothingBeside(const std::string& targetContent) {
        EXPECT_THAT(FolderEntries(RemoteFile(L"in box")),
                    UnorderedElementsAre(L"remote.txt", L"small.txt", kAlikePart, kAlikeEarlier));
        EXPECT_TRUE(ReadFileBytes(RemoteFile(L"in box/remote.txt")) == targetContent);
        for (const wchar_t* name : {kAlikePart, kAlikeEarlier}) {
            EXPECT_EQ(ReadFileBytes(InBox(name)), "small") << name;
        }
    }

    static std::string New() { return "new " + Content(); }
};

struct Left {
    std::wstring arriving;
    std::wstring earlier;
};

std::wstring RemovedArriving(const Left& left) {
    return Concat(L"Removed ", Quoted(left.arriving), L", which an upload to ", Quoted(kTarget),
                  L" left when it was ended.");
}

std::wstring PutBack(const Left& /*left*/) {
    return Concat(L"Put the earlier file back as ", Quoted(kTarget),
                  L", where an upload that was ended had "
                  L"moved it aside.");
}

std::wstring RemovedEarlier(const Left& left) {
    return Concat(L"Removed ", Quoted(left.earlier), L", the earlier file that an upload to ",
                  Quoted(kTarget), L" left beside the new one.");
}

// The earlier file is under its name again, unless the new one had taken it.
TEST_F(FtpEndedUpload, TheNextTransferPutsRightWhatAForcedEndLeft) {
    const struct {
        const wchar_t* user;
        // Of those that name a file, when the program is ended.
        size_t commands;
        std::wstring (*status)(const Left&);
        bool newInPlace;
    } cases[] = {
        // During the data, and at the rename that would replace the earlier file.
        {L"stalls", 1, RemovedArriving, false},
        {L"stalls-at-RNTO", 3, RemovedArriving, false},
        // The earlier file stands aside, and the new one is to take its name.
        {L"unreplacing+stalls-at-RNFR+late", 6, PutBack, false},
        {L"unreplacing+stalls-at-RNTO", 7, PutBack, false},
        // The new one has taken its name.
        {L"unreplacing+stalls-at-DELE", 8, RemovedEarlier, true},
    };
    for (const auto& [user, commands, status, newInPlace] : cases) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(WriteFileBytes(RemoteFile(L"in box/remote.txt"), Content()));
        ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));
        profile_.user = user;
        EndUploadAfter(commands);
        const Left left{LeftBeside(L".part"), LeftBeside(L".old")};

        EXPECT_EQ(DownloadAnotherFile(Concat(L"ovxfer-put-right-", user)),
                  Concat(L"FTP status: ", status(left), L' ', kDone));
        ExpectNothingBeside(newInPlace ? New() : Content());
        EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", kDone));
    }
}

// Nor does it touch those of an upload that is still going, or of another account on the same server.
TEST_F(FtpEndedUpload, TheNextTransferLeavesTheFilesOfOthers) {
    profile_.user = L"stalls";
    Program ovxfer = Start();
    EXPECT_EVENTUALLY(ProgressBar(WaitForWindow(kFtpTitle)).Position(), Gt(0));
    const Left left{LeftBeside(L".part"), {}};
    ASSERT_FALSE(left.arriving.empty());

    EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", kDone));
    ovxfer.End();
    profile_.user = L"tester";
    EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", kDone));
    EXPECT_EQ(LeftBeside(L".part"), left.arriving);

    profile_.user = L"stalls";
    EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", RemovedArriving(left), L' ', kDone));
    ExpectNothingBeside(Content());
}

// Even within a character: the steps that it holds whole still count.
TEST_F(FtpEndedUpload, ANoteCutOffInMidWriteStillTells) {
    profile_.user = L"unreplacing+stalls-at-RNTO";
    EndUploadAfter(7);
    const Left left{LeftBeside(L".part"), LeftBeside(L".old")};
    const std::wstring notes = GetUserFilesFolder() + L"FTP uploads\\";
    const TextList entries = FolderEntries(notes);
    ASSERT_THAT(entries, SizeIs(1));
    std::string note = ReadFileBytes(notes + entries[0]).value_or("");
    note.resize(note.size() - 3);
    ASSERT_TRUE(WriteFileBytes(notes + entries[0], note));

    EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", PutBack(left), L' ', kDone));
    ExpectNothingBeside(Content());
}

// Before it logs in, since the server may take only one connection from an address.
TEST_F(FtpEndedUpload, TheNextTransferAsksHowTheServerTakesTheNamesOfANote) {
    profile_.user = L"stalls";
    item_.target = L"in box/Отчёт.txt";
    EndUploadAfter(1);
    const Left left{LeftBeside(L".part"), {}};
    ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));

    EXPECT_EQ(DownloadAnotherFile(),
              Concat(L"FTP status: Removed ", Quoted(left.arriving),
                     L", which an upload to \"/in box/Отчёт.txt\" left when it was ended. ", kDone));
    ExpectNothingBeside(Content());
    const TextList log = ServerLog();
    EXPECT_THAT(TextList(log.begin(), log.begin() + std::min<size_t>(log.size(), 3)),
                ElementsAre(L"FEAT", L"QUIT", L"USER stalls"));
}

// A note is a file like any other: damaged, copied from another profile, left by another version or written
// by another program. One that names other files than an upload to its target makes is set aside, and the
// server hears nothing of it.
TEST_F(FtpEndedUpload, ANoteOfOtherFilesIsSetAsideUntouched) {
    const struct {
        const wchar_t* step;
        const wchar_t* arriving;
        const wchar_t* earlier;
    } cases[] = {
        {L"arriving", L"/keep.txt", L"/t.bin.orvelta-12345678.old"},
        {L"arriving", L"/sub/keep2.txt", L"/t.bin.orvelta-12345678.old"},
        {L"earlier", L"/t.bin.orvelta-12345678.part", L"/t.bin"},
        {L"arriving and earlier", L"/t.bin.orvelta-12345678.part", L"/sub/t.bin"},
        // Each name on its own is one that an upload makes, but no one upload makes both.
        {L"arriving and earlier", L"/t.bin.orvelta-12345678.part", L"/t.bin.orvelta-87654321.old"},
    };
    const std::pair<const wchar_t*, const char*> files[] = {
        {L"t.bin", "the target"},
        {L"keep.txt", "keep"},
        {L"sub/keep2.txt", "keep two"},
        {L"sub/t.bin", "another"},
        {L"t.bin.orvelta-12345678.part", "new"},
        {L"t.bin.orvelta-87654321.old", "earlier"},
    };
    ASSERT_TRUE(CreateFolders(RemoteFile(L"sub")));
    const std::wstring notes = GetUserFilesFolder() + L"FTP uploads\\";
    ASSERT_TRUE(CreateFolders(notes));
    for (const auto& [step, arriving, earlier] : cases) {
        SCOPED_TRACE(ToUtf8(Concat(arriving, L", ", earlier)));
        for (const auto& [name, content] : files) {
            ASSERT_TRUE(WriteFileBytes(RemoteFile(name), content));
        }
        const std::wstring lines =
            Concat(L"Host=127.0.0.1\nPort=", profile_.port, L"\nUser=tester\nTarget=/t.bin\n", L"Arriving=",
                   arriving, L"\nEarlier=", earlier, L"\nStep=", step, L'\n');
        const std::string note(reinterpret_cast<const char*>(lines.data()), lines.size() * sizeof(wchar_t));
        ASSERT_TRUE(WriteFileBytes(notes + L"4242-0.txt", note));
        ASSERT_TRUE(RemoveFile(ServerPath(L"FTP_LOG")));

        EXPECT_EQ(
            DownloadAnotherFile(L"ovxfer-passed-over"),
            Concat(L"FTP status: Passed over a note of an ended upload, since it names files that an upload "
                   L"to its target does not make. ",
                   kDone));
        for (const auto& [name, content] : files) {
            EXPECT_EQ(ReadFileBytes(RemoteFile(name)), std::string(content)) << ToUtf8(name);
        }
        EXPECT_THAT(ServerLog(), Each(Not(AnyOf(HasSubstr(L"t.bin"), HasSubstr(L"keep")))));
        // Kept for the user to look at, where no transfer reads it again.
        EXPECT_THAT(FolderEntries(notes), ElementsAre(L"Passed over"));
        EXPECT_EQ(ReadFileBytes(notes + L"Passed over\\4242-0.txt"), note);
        EXPECT_EQ(DownloadAnotherFile(), Concat(L"FTP status: ", kDone));
        ASSERT_TRUE(RemoveFile(notes + L"Passed over\\4242-0.txt"));
    }
}

}  // namespace
}  // namespace orvelta::test
