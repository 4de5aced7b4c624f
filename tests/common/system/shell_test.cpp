#include "common/system/shell.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "common/base/launch_limits.h"
#include "common/base/program_call.h"
#include "common/system/files.h"
#include "common/system/processes.h"
#include "common/system/system_paths.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

TEST(Shell, OpensAProgramWithItsParametersFolderAndWindow) {
    const Probe probe;
    const auto process = ShellStart(Quoted(probe.Path()), L"a \"b c\"", GetSystemFolder(), SW_SHOWMAXIMIZED);
    ASSERT_TRUE(process);
    const ProbeStart start = probe.WaitForStart();
    EXPECT_EQ(start.arguments, L"a \"b c\"");
    EXPECT_EQ(start.folder, GetSystemFolder() + L'\\');
    EXPECT_EQ(start.showState, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(WaitForProcess(process->Get()));
}

TEST(Shell, OpensNothingForAMissingOrEmptyFile) {
    for (const wchar_t* file : {LR"(C:\missing.exe)", L"", L"\"\""}) {
        EXPECT_FALSE(ShellOpen(file)) << file;
    }
}

TEST(Shell, NothingLongerThanWindowsTakesIsHandedOverAndTheErrorSaysSo) {
    const Probe probe;
    const std::wstring longFile = Quoted(ScratchPath(std::wstring(kLongestPath, L'x') + L".exe"));
    EXPECT_FALSE(ShellStart(longFile, L"", L"", SW_SHOWNORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_FALSE(
        ShellStart(Quoted(probe.Path()), std::wstring(kLongestShellRequest, L'p'), L"", SW_SHOWNORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_FALSE(StartProcess(JoinCommandLine(probe.Path(), std::wstring(kLongestCommandLine, L'p'))));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_THAT(probe.Starts(), testing::IsEmpty());
}

// The shell expands variables in the file and the folder, so their length counts as expanded.
TEST(Shell, AVariableCountsAtTheLengthThatItGrowsTo) {
    const Probe probe;
    const std::wstring longFolder = ScratchPath(std::wstring(kLongestPath, L'x'));
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORVELTA_LONG", longFolder.c_str()));
    EXPECT_FALSE(ShellStart(LR"(%ORVELTA_LONG%\a.exe)", L"", L"", SW_SHOWNORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_FALSE(ShellStart(Quoted(probe.Path()), L"", L"%ORVELTA_LONG%", SW_SHOWNORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORVELTA_LONG", nullptr));
    EXPECT_THAT(probe.Starts(), testing::IsEmpty());
}

TEST(Shell, ExecuteFileHidesAProgramOnlyWithParametersOrAFolder) {
    const Probe plain(L"plain.exe");
    ASSERT_TRUE(ShellExecuteFile(plain.Path(), SW_SHOWMAXIMIZED, L"", L"", L"open", nullptr));
    EXPECT_EQ(plain.WaitForStart().showState, SW_SHOWNORMAL);

    const Probe withParameters(L"parameters.EXE");
    ASSERT_TRUE(ShellExecuteFile(withParameters.Path(), SW_SHOWMAXIMIZED, L"x", L"", L"open", nullptr));
    EXPECT_EQ(withParameters.WaitForStart().showState, SW_HIDE);
}

class Recycling : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetCurrentDirectoryW(ScratchFolder().c_str())); }
    void TearDown() override { SetCurrentDirectoryW(earlierFolder_.c_str()); }

    // The test desktop's Recycle Bin is a Linux folder.
    static std::wstring InBin(std::wstring_view name) {
        return Concat(L"Z:", _wgetenv(L"XDG_DATA_HOME"), L"/Trash/files/", name);
    }

    const std::wstring earlierFolder_ = GetAbsolutePath(L".");
};

TEST_F(Recycling, FilesAndFoldersArriveInTheBin) {
    ASSERT_TRUE(WriteFileBytes(L"relative.txt", "one"));
    ASSERT_TRUE(CreateFolders(L"tree") && WriteFileBytes(LR"(tree\leaf.txt)", "two"));

    EXPECT_TRUE(RecycleFile(L"relative.txt"));
    EXPECT_TRUE(RecycleFile(ScratchPath(L"tree\\"), Progress::Shown));
    EXPECT_FALSE(FileExists(L"relative.txt") || FolderExists(L"tree"));
    EXPECT_EQ(ReadFileBytes(InBin(L"relative.txt")), "one");
    EXPECT_EQ(ReadFileBytes(InBin(L"tree/leaf.txt")), "two");
}

TEST_F(Recycling, APathThatDoesNotNameOneEntryTouchesNothing) {
    ASSERT_TRUE(WriteFileBytes(L"kept.txt", "kept"));
    for (const std::wstring& path :
         TextList{L"", L" ", ScratchPath(L" "), ScratchPath(L"..."), L"missing.txt", L"*", L"*.txt",
                  L"kep?.txt", L"<.txt", Concat(L"kept.txt", L'\0', L"other")}) {
        EXPECT_FALSE(RecycleFile(path)) << path;
        ASSERT_TRUE(FileExists(ScratchPath(L"kept.txt"))) << path;
    }
}

}  // namespace
}  // namespace orvelta::test
