#include <windows.h>

#include <gmock/gmock.h>

#include <cstdio>

#include "common/system/registry.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

void ClearStore() {
    constexpr wchar_t kRunKey[] = LR"(Software\Microsoft\Windows\CurrentVersion\Run)";
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        EXPECT_TRUE(DeleteRegKeyTree(root, LR"(Software\Orvelta)"));
        for (const RegValue& value : EnumRegValues(root, kRunKey)) {
            if (value.name.starts_with(L"Orvelta")) {
                EXPECT_TRUE(DeleteRegValue(root, kRunKey, value.name));
            }
        }
    }
}

// Keeps each test from seeing what the one before it did.
class Housekeeper : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        TrackStartedPrograms();
        WatchTray();
    }

    void OnTestStart(const testing::TestInfo&) override {
        ClearStore();
        ResetTray();
    }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) {
            ScreenshotFailure();
        }
    }

    void OnTestEnd(const testing::TestInfo&) override {
        EndStartedPrograms();
        ReleaseAllKeys();
        DiscardTestFolders();
    }
};

}  // namespace
}  // namespace orvelta::test

int wmain(int argc, wchar_t** argv) {
    if (GetEnvironmentVariableW(L"ORVELTA_THROWAWAY_DESKTOP", nullptr, 0) == 0) {
        std::fputs("These tests erase the user's macros. Run them through scripts/desktop.\n", stderr);
        return 2;
    }
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new orvelta::test::Housekeeper);
    return RUN_ALL_TESTS();
}
