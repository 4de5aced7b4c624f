#include "common/system/files.h"
#include "tests/desktop/resident/watch_fixture.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

class FolderWatch : public Watch {
protected:
    const std::wstring folder = ScratchPath(L"inbox");
};

TEST_F(FolderWatch, EndsAfterTheFirstChangeOfTheFolder) {
    ASSERT_TRUE(CreateFolders(folder + L"\\below"));
    const Program watch = Start(Item(L"Content changes...", folder, L"No"));
    EXPECT_TRUE(StartsStayAt(0));

    ASSERT_TRUE(CreateFolders(folder + L"\\new"));
    ExpectCleanEnd(watch);
    target.WaitForStart();
}

TEST_F(FolderWatch, StartsTheTargetOnceForEachSaveAndNotWhilePaused) {
    ASSERT_TRUE(CreateFolders(folder));
    const Program watch = Start(Item(L"Content changes...", folder, L"Yes"));
    const auto expectSaveToStart = [&](size_t number) {
        WriteScratchFile(LR"(inbox\letter.txt)", std::string(number, 'x'));
        EXPECT_EVENTUALLY(target.Starts().size(), number);
        EXPECT_TRUE(StartsStayAt(number));
    };
    expectSaveToStart(1);
    expectSaveToStart(2);
    EXPECT_THAT(BalloonTexts(), Contains(folder + L" content was changed!\r\nExecuting: target.exe"));

    Choose(watch, L"Pause Cycle");
    WriteScratchFile(LR"(inbox\unseen.txt)");
    Choose(watch, L"Start Cycle");
    EXPECT_TRUE(StartsStayAt(2));
    expectSaveToStart(3);
}

TEST_F(FolderWatch, ReportsAFolderThatCannotBeWatchedAndStays) {
    const Program watch = StartThroughRunner(Item(L"Content changes...", folder, L"No"), L"watch.exe");
    const MessageDialog box;
    EXPECT_EQ(box.Title(), L"ovsentry");
    EXPECT_EQ(box.Message(), L"Invalid folder to watch.");
    box.Answer(IDOK);

    WriteScratchFile(L"inbox");
    Choose(watch, L"Start Cycle");
    EXPECT_EQ(MessageDialog().Message(), L"An error occured.  Unable to watch directory.");

    // The open box must not keep the program alive.
    WaitForHiddenWindow(L"Watch").Post(WM_CLOSE);
    ExpectCleanEnd(watch);
    EXPECT_THAT(target.Starts(), IsEmpty());
}

}  // namespace
}  // namespace orvelta::test
