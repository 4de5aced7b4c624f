#include <gmock/gmock.h>

#include "editor/controls/capture_fields.h"
#include "editor/controls/memory_levels.h"
#include "editor/controls/process_list.h"

namespace orvelta::editor {
namespace {

TEST(MemoryLevels, FollowTheInstalledMemory) {
    const struct {
        std::uint64_t kilobytes;
        const wchar_t* total;
        size_t levels;
        const wchar_t* preselected;
    } cases[] = {
        {129999, L"Total RAM: 129MB", 3, L"Lowest (fastest)"},
        {130000, L"Total RAM: 130MB", 4, L"Lower (faster)"},
        {320000, L"Total RAM: 320MB", 5, L"Low (fast)"},
        {16777216, L"Total RAM: 16777MB", 5, L"Low (fast)"},
    };
    for (const auto& each : cases) {
        const MemoryAdvice advice = AdviseMemory(each.kilobytes * 1024);
        EXPECT_EQ(advice.total, each.total);
        EXPECT_EQ(advice.levels.size(), each.levels) << each.total;
        EXPECT_EQ(advice.preselected, each.preselected);
    }
}

TEST(ProcessList, OffersEveryCopyButNothingThatWindowsNeeds) {
    const RunningProcess running[] = {
        {1, L"Zip.EXE"}, {2, L"Explorer.EXE"}, {3, L"[System Process]"}, {4, L"app.exe"}, {5, L"zip.exe"}};
    EXPECT_THAT(EndableProcessNames(running), testing::ElementsAre(L"app.exe", L"zip.exe", L"zip.exe"));
}

TEST(Capture, ABitmapInAnyLetterCaseHasNoQuality) {
    EXPECT_EQ((CaptureFields{.path = L"C:\\shot.BMP"}.ToItem(kNoDelay).window), L"-");
    EXPECT_EQ((CaptureFields{.path = L"C:\\shot.jpg", .quality = 40}.ToItem(kNoDelay).window), L"40");
}

}  // namespace
}  // namespace orvelta::editor
