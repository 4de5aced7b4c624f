#include "common/system/registry.h"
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

TEST_F(ProcessWatch, ATargetLongerThanWindowsTakesIsToldAndNothingIsWatched) {
    MacroItem item = Item(L"If it starts...", L"game.exe", L"No");
    item.target = ScratchPath(L"long ") + std::wstring(2'000, L'd') + L".exe";
    const Program watch = StartThroughRunner(item, L"watch.exe");
    EXPECT_THAT(AnswerMessage(), testing::EndsWith(L"d.exe\" could not be used. File name is too long."));
    EXPECT_NE(watch.WaitForExit(), 0U);

    const Program running = game.Start();
    EXPECT_THAT(target.Starts(), IsEmpty());
}

// As a backup may hold it: the runner and the watch program agree that it is there.
TEST_F(ProcessWatch, WatchesForAnItemStoredAsExpandableText) {
    const StoredMacro macro = StoreMacro({Item(L"If it starts...", L"game.exe", L"No")});
    const std::wstring id = macro.ReadItems().at(0).id;
    for (const wchar_t* field : {L"Module", L"File", L"Command", L"Target", L"Window", L"Delay", L"Wait"}) {
        const std::wstring key = Concat(kMacrosKey, L'\\', kMacroName, L'\\', field);
        const std::wstring text = ReadRegString(HKEY_CURRENT_USER, key, id);
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), id.c_str(), REG_EXPAND_SZ, text.c_str(),
                                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    EXPECT_EQ(Play().WaitForExit(), 0U);
    const Program watch = WaitForProgram(L"watch.exe");
    EXPECT_EQ(TrayIcon(watch).Tip(), L"Orvelta Watch");

    const Program running = game.Start();
    ExpectCleanEnd(watch);
    target.WaitForStart();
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
