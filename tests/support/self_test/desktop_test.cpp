#include <windows.h>

#include <gmock/gmock.h>

#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

TEST(Desktop, HasATaskBarAndTheWesternCodePage) {
    EXPECT_NE(FindWindowW(L"Shell_TrayWnd", nullptr), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(Desktop, PrintsWideTextsReadably) {
    EXPECT_EQ(testing::PrintToString(std::wstring_view(L"macro")), "L\"macro\"");
}

// Runs twice; whichever run comes second must not see what the first left behind.
class EachTest : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Twice, EachTest, testing::Values(1, 2));

TEST_P(EachTest, StartsWithAnEmptyStore) {
    const std::wstring run = LR"(Software\Microsoft\Windows\CurrentVersion\Run)";
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        EXPECT_FALSE(RegKeyExists(root, LR"(Software\Orvelta)"));
        EXPECT_EQ(ReadRegString(root, run, L"OrveltaTray"), L"");
        EXPECT_TRUE(CreateRegKey(root, LR"(Software\Orvelta\Macros\Left)"));
        EXPECT_TRUE(WriteRegString(root, run, L"OrveltaTray", L"left"));
    }
}

TEST_P(EachTest, StartsWithoutLeftovers) {
    EXPECT_THAT(FolderEntries(ScratchFolder()), testing::IsEmpty());
    EXPECT_FALSE(IsProgramRunning(L"left.exe"));
    EXPECT_FALSE(IsAnyKeyDown());

    const Probe probe(L"left.exe", {.title = L"Left behind"});
    Program(L"cmd.exe", L"/c start left.exe").WaitForExit();
    WaitForWindow(L"Left behind");
    keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(VK_RCONTROL, 0, KEYEVENTF_EXTENDEDKEY, 0);
}

TEST_P(EachTest, GetsAFreshInstallation) {
    EXPECT_EQ(FolderEntries(Installed()), FolderEntries(TestProgramFile(L"../../Orvelta")));
    EXPECT_TRUE(WriteFileBytes(Installed(L"left.txt"), "left"));
}

}  // namespace
}  // namespace orvelta::test
