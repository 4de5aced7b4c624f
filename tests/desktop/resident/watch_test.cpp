#include "common/system/files.h"
#include "tests/desktop/resident/resident_program.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Watch : public testing::Test {
protected:
    MacroItem Item(const wchar_t* command, const std::wstring& file, const wchar_t* keep,
                   const wchar_t* balloons = L"Show Balloon") const {
        return {.module = L"Watch",
                .file = file,
                .command = command,
                .target = target.Path(),
                .window = balloons,
                .delay = L"00:00:01",
                .wait = keep};
    }

    // Returns once the program is watching.
    static Program Start(const MacroItem& item) {
        Program watch = StartThroughRunner(item, L"watch.exe");
        TrayIcon(watch).Click();
        return watch;
    }

    static void Choose(const Program& watch, const wchar_t* entry) {
        OpenIconMenu(watch).Choose(entry);
        WaitForHiddenWindow(L"Watch").CatchUp();
    }

    static bool ShowsPaused(const Program& watch) {
        const PopupMenu menu = OpenIconMenu(watch);
        menu.Dismiss();
        EXPECT_THAT(menu.Captions(), ElementsAre(L"Pause Cycle", L"Start Cycle", L"-", L"Exit"));
        EXPECT_NE(menu.Entry(L"Pause Cycle").checked, menu.Entry(L"Start Cycle").checked);
        return menu.Entry(L"Pause Cycle").checked;
    }

    bool StartsStayAt(size_t count) const {
        return StaysTrue([&] { return target.Starts().size() == count; }, kSeveralTicks);
    }

    const Probe target{LR"(tools\target.exe)"};
    const Probe game{L"Game.exe", {.title = L"Game"}};
    const std::wstring folder = ScratchPath(L"inbox");
};

TEST_F(Watch, StartsTheTargetOnceWhenTheProgramStarts) {
    const Program watch = Start(Item(L"If it starts...", L"GAME.EXE", L"No"));
    EXPECT_EQ(TrayIcon(watch).Tip(), L"Orvelta Watch");
    const Program namesake = Probe(L"endgame.exe", {.title = L"Other"}).Start();
    EXPECT_TRUE(StartsStayAt(0));

    const Program running = game.Start();
    ExpectCleanEnd(watch);
    EXPECT_EQ(target.WaitForStart().folder, ScratchPath(LR"(tools\)"));
    EXPECT_EQ(target.Starts().size(), 1U);
}

TEST_F(Watch, PausesAfterTheProgramEndsAndFiresAgainWhenResumed) {
    Program running = game.Start();
    const Program watch = Start(Item(L"If it ends...", L"game.exe", L"Yes"));
    EXPECT_TRUE(StartsStayAt(0));
    EXPECT_FALSE(ShowsPaused(watch));

    running.End();
    target.WaitForStart();
    EXPECT_EVENTUALLY(BalloonTexts(),
                      Contains(L"game.exe was ended!\r\nExecuting: target.exe\r\nWatch paused!\r\n"
                               L"Right click here to Start it again!"));
    EXPECT_TRUE(ShowsPaused(watch));
    EXPECT_TRUE(StartsStayAt(1));

    // The list from before the pause, which lacks the program, must not be the one that is tested.
    running = game.Start();
    Choose(watch, L"Start Cycle");
    EXPECT_TRUE(StartsStayAt(1));
    running.End();
    EXPECT_EVENTUALLY(target.Starts().size(), 2U);
}

TEST_F(Watch, IgnoresProgramsWhilePaused) {
    const Program watch = Start(Item(L"If it starts...", L"game.exe", L"Yes"));
    Choose(watch, L"Pause Cycle");
    const Program running = game.Start();
    EXPECT_TRUE(StartsStayAt(0));

    Choose(watch, L"Start Cycle");
    target.WaitForStart();
    const std::wstring settings =
        L"Watch: game.exe\r\nCommand: If it starts...\r\nWatch every: 00:00:01\r\nThen start: target.exe";
    EXPECT_EVENTUALLY(BalloonTexts(), ElementsAre(settings, settings, L"Watch paused!", L"Watch started!",
                                                  testing::StartsWith(L"game.exe was started!\r\n")));
    Choose(watch, L"Pause Cycle");
    OpenIconMenu(watch).Choose(L"Exit");
    ExpectCleanEnd(watch);
}

TEST_F(Watch, WithoutBalloonsOnlyAClickShowsOne) {
    const Program watch = StartThroughRunner(Item(L"If it ends...", L"game.exe", L"Yes", L"-"), L"watch.exe");
    target.WaitForStart();
    Choose(watch, L"Pause Cycle");
    EXPECT_THAT(BalloonTexts(), IsEmpty());

    TrayIcon(watch).Click();
    EXPECT_EVENTUALLY(BalloonTexts(), ElementsAre(testing::StartsWith(L"Watch: game.exe\r\n")));
}

TEST_F(Watch, EndsAfterTheFirstChangeOfTheFolder) {
    ASSERT_TRUE(CreateFolders(folder + L"\\below"));
    const Program watch = Start(Item(L"Content changes...", folder, L"No"));
    EXPECT_TRUE(StartsStayAt(0));

    ASSERT_TRUE(CreateFolders(folder + L"\\new"));
    ExpectCleanEnd(watch);
    target.WaitForStart();
}

TEST_F(Watch, StartsTheTargetOnceForEachSaveAndNotWhilePaused) {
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

TEST_F(Watch, ReportsAFolderThatCannotBeWatchedAndStays) {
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
