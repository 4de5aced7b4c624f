// Starting a run, watching it and ending it.

#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

constexpr wchar_t kProgressTitle[] = L"Daily jobs.ovx - Orvelta";
constexpr wchar_t kFinished[] = LR"("Daily jobs.ovx" was finished!)";
constexpr wchar_t kAnHour[] = L"01:00:00";

void WaitForBalloons(size_t count) {
    Await(L"a balloon", [count] { return TrayBalloons().size() >= count; });
}

void ChooseFromIcon(const Program& runner, std::wstring_view entry) {
    TrayIcon(runner).Click(Mouse::Right);
    PopupMenu().Choose(entry);
}

TEST(Starting, APointerFileOrANameSelectsTheMacro) {
    const std::wstring pointer = WriteScratchFile(L"other name.ovx", " Daily jobs ");
    const std::wstring lines[] = {Quoted(pointer), pointer, L"/Daily jobs "};
    for (const std::wstring& line : lines) {
        StoreMacro({Mark(std::to_wstring(Marks().size()))});
        Program(Installed(L"ovplay.exe"), line).WaitForExit();
    }

    EXPECT_THAT(Marks(), ElementsAre(L"0", L"1", L"2"));
}

TEST(Starting, WithoutItemsTheUserIsTold) {
    StoreMacro({}, {MacroValue::Alert, MacroValue::Confirmation});
    for (const wchar_t* line : {L"/Daily jobs", L"", L"missing.ovx"}) {
        const Program runner(Installed(L"ovplay.exe"), line);
        EXPECT_EQ(AnswerMessage(), L"Macro was not configured properly!");
        runner.WaitForExit();
        EXPECT_FALSE(HasTrayIcon(runner));
    }
}

TEST(Starting, ARefusedConfirmationRunsNothing) {
    const Program runner = Play({Mark(L"a")}, {MacroValue::Confirmation, MacroValue::Message});

    EXPECT_EQ(AnswerMessage(IDNO), LR"(Run "Daily jobs.ovx"?)");
    runner.WaitForExit();
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST(Starting, TheMachineWideCopyRunsWithItsOwnOptionsWhenTheUserHasNoItems) {
    StoreMacro({Mark(L"machine")}, {MacroValue::Confirmation, MacroValue::Message, MacroValue::InfoWin},
               Hive::Machine);
    const Program fromMachine = Play({}, {MacroValue::RunLess});
    AnswerMessage(IDYES);
    WaitForWindow(kProgressTitle);
    EXPECT_EQ(AnswerMessage(), kFinished);
    fromMachine.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"machine"));

    PlayToEnd({Mark(L"user")});
    EXPECT_THAT(Marks(), ElementsAre(L"machine", L"user"));
}

TEST(Icon, AnnouncesTheRunAndOnRequestEachItem) {
    const TrayBalloon start{L"Orvelta",
                            L"Daily jobs.ovx is running...\r\nRight click icon: run information\r\n"
                            L"Double click icon: Window Information (cancel/abort macro)"};
    Play({Mark(L"a")}, {MacroValue::Information}).WaitForExit();
    Play({Mark(L"a")}, {MacroValue::Alert}).WaitForExit();
    const Program runner =
        Play({{.module = L"Unknown"}, Mark(L"a")}, {MacroValue::Alert, MacroValue::Information});
    runner.WaitForExit();

    EXPECT_THAT(
        TrayBalloons(),
        ElementsAre(
            start, start,
            TrayBalloon{L"Orvelta", L"Executing: Item 2 of 2 - Explorer: New Folder\r\nDelay: 00:00:00"}));
    EXPECT_FALSE(HasTrayIcon(runner));
}

TEST(Icon, CancelEndsTheRunBeforeTheNextItemWithoutTheFinishBox) {
    const Program runner =
        Play({Reminder(), Skipped(Mark(L"a")), Mark(L"b")}, {MacroValue::Alert, MacroValue::Message});
    const MessageDialog reminder;

    ChooseFromIcon(runner, L"Cancel");
    WaitForBalloons(2);
    reminder.Answer(IDOK);

    runner.WaitForExit();
    EXPECT_EQ(TrayBalloons().back(),
              (TrayBalloon{L"Title String", L"Macro execution cancelled, wait current item ends..."}));
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST(Icon, AbortAsksAndThenEndsADelayWithoutItsItem) {
    const Program runner = Play({Mark(L"a", kAnHour)}, {MacroValue::Alert, MacroValue::Information});
    WaitForBalloons(2);

    ChooseFromIcon(runner, L"Abort");
    EXPECT_THAT(AnswerMessage(IDNO), StartsWith(L"Abort current macro?"));
    ChooseFromIcon(runner, L"Abort");
    AnswerMessage(IDYES);

    runner.WaitForExit();
    EXPECT_FALSE(HasTrayIcon(runner));
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST(Icon, AnEscapeAfterItsMenuDoesNotEndTheRun) {
    const Program runner = Play({Mark(L"a", kAnHour)}, {MacroValue::Alert, MacroValue::Information});
    WaitForBalloons(2);
    TrayIcon(runner).Click(Mouse::Right);
    PopupMenu().Dismiss();

    PostMessageW(WaitForHiddenWindow(kMacroName).Handle(), WM_KEYDOWN, VK_ESCAPE, 0);

    ChooseFromIcon(runner, L"Show window");
    WaitForWindow(kProgressTitle);
}

TEST(ProgressWindow, ClosingHidesItAndTheIconBringsItBack) {
    const Program runner = Play({Mark(L"a"), Mark(L"b", kAnHour), Mark(L"c")}, {MacroValue::Alert});
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"a"));
    EXPECT_FALSE(IsWindowShown(kProgressTitle));

    TrayIcon(runner).Click(Mouse::Double);
    const Window progress = WaitForWindow(kProgressTitle);
    EXPECT_EVENTUALLY(LabelTexts(progress),
                      ElementsAre(L"Daily jobs.ovx is running! Please wait!",
                                  L"Executing: Item 2 of 3 - Explorer: New Folder\r\nDelay: 01:00:00"));
    EXPECT_EQ(Control(progress, PROGRESS_CLASSW).Send(PBM_GETPOS), 2);
    Screenshot(L"progress_window", progress);
    progress.Close();
    progress.WaitUntilGone();

    ChooseFromIcon(runner, L"Show window");
    Button(WaitForWindow(kProgressTitle), L"Abort").Click();
    AnswerMessage(IDYES);
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
}

TEST(ProgressWindow, CancelLetsTheCurrentItemAct) {
    const Program runner = Play({Mark(L"a", L"8"), Mark(L"b")}, {MacroValue::InfoWin, MacroValue::Message});
    const Window progress = WaitForWindow(kProgressTitle);
    const Label current(progress, L"Executing: Item 1");

    Button(progress, L"Cancel").Click();

    EXPECT_TRUE(HasLabel(progress, L"Daily jobs.ovx was canceled! Wait current item ends!"));
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
}

TEST(ProgressWindow, ACancelWhileTheRunnerIsBlockedIsInTimeForTheNextItem) {
    const Probe tool(L"tool.exe", {.title = L"Tool"});
    const Program runner =
        Play({{.module = L"Main", .file = tool.Path(), .window = L"Normal", .wait = L"Main"}, Mark(L"a")},
             {MacroValue::InfoWin});
    const Window toolWindow = WaitForWindow(L"Tool");

    // The driver would wait for the blocked runner to answer.
    HWND progress = FindWindowW(nullptr, kProgressTitle);
    PostMessageW(FindWindowExW(progress, nullptr, L"Button", L" Cancel "), BM_CLICK, 0, 0);
    toolWindow.Close();

    runner.WaitForExit();
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST(Delay, ThatIsCutShortFromOutsideNeverLetsItsItemAct) {
    for (const UINT message : {WM_CLOSE, WM_QUIT}) {
        const size_t balloons = TrayBalloons().size();
        const Program runner =
            Play({Mark(L"a", kAnHour), Mark(L"b")}, {MacroValue::Alert, MacroValue::Information});
        WaitForBalloons(balloons + 2);

        PostMessageW(WaitForHiddenWindow(kMacroName).Handle(), message, 0, 0);

        runner.WaitForExit();
        EXPECT_FALSE(HasTrayIcon(runner));
        EXPECT_THAT(Marks(), IsEmpty());
    }
}

}  // namespace
}  // namespace orvelta::test
