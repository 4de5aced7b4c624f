#include "common/system/files.h"

#include <gmock/gmock.h>

#include "common/base/paths.h"
#include "common/system/file_in_use.h"
#include "common/system/pending_file.h"
#include "common/system/system_paths.h"
#include "tests/support/folders.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    const std::wstring path_ = ScratchPath(L"file.txt");
};

TEST_F(Files, BytesComeBackUnchangedUpToTheLimit) {
    const std::string bytes("a\0\r\n\x1A\xFF", 6);
    EXPECT_EQ(ReadFileBytes(path_), std::nullopt);
    ASSERT_TRUE(WriteFileBytes(path_, bytes));
    EXPECT_EQ(ReadFileBytes(path_, 6), bytes);
    EXPECT_EQ(ReadFileBytes(path_, 5), std::nullopt);
    ASSERT_TRUE(WriteFileBytes(path_, ""));
    EXPECT_EQ(ReadFileBytes(path_), "");
    EXPECT_FALSE(WriteFileBytes(L"", "x"));
    EXPECT_FALSE(WriteFileBytes(ScratchPath(LR"(missing\file.txt)"), "x"));
}

TEST_F(Files, APendingFileReplacesItsTargetOnlyOnCommit) {
    ASSERT_TRUE(WriteFileBytes(path_, "old"));
    {
        PendingFile abandoned(path_);
        PendingFile finished(path_);
        ASSERT_TRUE(abandoned.Write("lost") && finished.Write("ne") && finished.Write("w"));
        EXPECT_EQ(ReadFileBytes(path_), "old");
        EXPECT_TRUE(finished.Commit());
    }
    EXPECT_EQ(ReadFileBytes(path_), "new");
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"file.txt"));
}

TEST_F(Files, OnlyAFileInUseIsTriedAgain) {
    ASSERT_TRUE(WriteFileBytes(path_, "old"));
    KernelHandle scanner(CreateFileW(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    int attempts = 0;
    const auto remove = [&] {
        if (++attempts == 3) {
            scanner.Reset();
        }
        return DeleteFileW(path_.c_str());
    };
    EXPECT_TRUE(RetryWhileInUse(remove));
    EXPECT_FALSE(RetryWhileInUse(remove));
    EXPECT_EQ(attempts, 4);
}

TEST_F(Files, AFileInUseIsLeftAsItWasAndTheFailureReported) {
    ASSERT_TRUE(WriteFileBytes(path_, "old"));
    {
        const KernelHandle lock(
            CreateFileW(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(CanOpenFile(path_));
        EXPECT_FALSE(WriteFileBytes(path_, "new"));
        EXPECT_FALSE(SaveListToFile(path_, {L"new"}, true));
        EXPECT_FALSE(RemoveFile(path_));
    }
    EXPECT_EQ(GetFile(path_), L"old");
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"file.txt"));
    EXPECT_TRUE(RemoveFile(path_));
    EXPECT_TRUE(RemoveFile(path_));
    EXPECT_FALSE(FileExists(path_));
}

TEST_F(Files, FoldersAreCreatedAtEveryDepthButNotOverAFile) {
    const std::wstring deep = ScratchPath(LR"(a\b c\d)");
    EXPECT_TRUE(CreateFolders(deep + L'\\'));
    EXPECT_TRUE(CreateFolders(deep));
    EXPECT_TRUE(FolderExists(deep));
    EXPECT_FALSE(FileExists(deep));

    ASSERT_TRUE(WriteFileBytes(path_, "x"));
    EXPECT_FALSE(CreateFolders(path_));
    EXPECT_FALSE(CreateFolders(path_ + LR"(\below)"));
    EXPECT_FALSE(CreateFolders(L""));
}

TEST_F(Files, ListsAreAnsiLinesAndNeverHoldALookAlike) {
    ASSERT_TRUE(SaveListToFile(path_, {L"caf\u00E9", L""}, true));
    ASSERT_TRUE(SaveListToFile(path_, {L"last"}, true));
    EXPECT_FALSE(SaveListToFile(path_, {L"\u0141odz"}, false));
    EXPECT_EQ(ReadFileBytes(path_), "caf\xE9\r\n\r\nlast\r\n");

    TextList list;
    ASSERT_TRUE(LoadListFromFile(path_, list));
    EXPECT_THAT(list, ElementsAre(L"caf\u00E9", L"", L"last"));
}

TEST_F(Files, TheShortFormMayBeLongerThanThePath) {
    const std::wstring path = GetShortPath(ScratchFolder()) + L"a b";
    EXPECT_EQ(GetShortPath(path), L"");
    ASSERT_TRUE(WriteFileBytes(path, "x"));

    const std::wstring shortForm = GetShortPath(path);
    EXPECT_GT(shortForm.size(), path.size());
    EXPECT_EQ(shortForm.find(L' '), shortForm.npos);
    EXPECT_EQ(GetLongPath(shortForm), ScratchPath(L"a b"));
}

TEST(TempFiles, AreCreatedUnderFreshNames) {
    const TextList paths{CreateTempFile(L"ov"), CreateTempFile(L"ov")};
    EXPECT_NE(paths[0], paths[1]);
    for (const std::wstring& path : paths) {
        EXPECT_EQ(GetParentFolder(path), GetTempFolder());
        EXPECT_TRUE(DeleteFileW(path.c_str()));
    }
}

}  // namespace
}  // namespace orvelta::test
