#include "tests/desktop/resident/watch_fixture.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ProcessWatch : public Watch {
protected:
    static bool ShowsPaused(const Program& watch) {
        const PopupMenu menu = OpenIconMenu(watch);
        menu.Dismiss();
        EXPECT_THAT(menu.Captions(), ElementsAre(L"Pause Cycle", L"Start Cycle", L"-", L"Exit"));
        EXPECT_NE(menu.Entry(L"Pause Cycle").checked, menu.Entry(L"Start Cycle").checked);
        return menu.Entry(L"Pause Cycle").checked;
    }

    const Probe game{L"Game.exe", {.title = L"Game"}};
};

TEST_F(ProcessWatch, StartsTheTargetOnceWhenTheProgramStarts) {
    const Program watch = Start(Item(L"If it starts...", L"GAME.EXE", L"No"));
    EXPECT_EQ(TrayIcon(watch).Tip(), L"Orvelta Watch");
    const Program namesake = Probe(L"endgame.exe", {.title = L"Other"}).Start();
    EXPECT_TRUE(StartsStayAt(0));

    const Program running = game.Start();
    ExpectCleanEnd(watch);
    EXPECT_EQ(target.WaitForStart().folder, ScratchPath(LR"(tools\)"));
    EXPECT_EQ(target.Starts().size(), 1U);
}

TEST_F(ProcessWatch, ATargetLongerThanWindowsTakesStartsNothingAndTheWatchEndsAsAsked) {
    MacroItem item = Item(L"If it starts...", L"game.exe", L"No");
    item.target = ScratchPath(L"long ") + std::wstring(2'000, L'x') + L".exe";
    const Program watch = Start(item);

    const Program running = game.Start();
    ExpectCleanEnd(watch);
    EXPECT_THAT(target.Starts(), IsEmpty());
}

TEST_F(ProcessWatch, PausesAfterTheProgramEndsAndFiresAgainWhenResumed) {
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

TEST_F(ProcessWatch, IgnoresProgramsWhilePaused) {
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

TEST_F(ProcessWatch, WithoutBalloonsOnlyAClickShowsOne) {
    const Program watch = StartThroughRunner(Item(L"If it ends...", L"game.exe", L"Yes", L"-"), L"watch.exe");
    target.WaitForStart();
    Choose(watch, L"Pause Cycle");
    EXPECT_THAT(BalloonTexts(), IsEmpty());

    TrayIcon(watch).Click();
    EXPECT_EVENTUALLY(BalloonTexts(), ElementsAre(testing::StartsWith(L"Watch: game.exe\r\n")));
}

}  // namespace
}  // namespace orvelta::test
