// Starting a run, watching it and ending it.

#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "common/ui/fonts.h"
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

RECT ClientOnScreen(const Window& window) {
    RECT client{};
    GetClientRect(window.Handle(), &client);
    MapWindowPoints(window.Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Drawn in the font that the program gives the control, the whole caption is inside it.
bool CaptionFits(const Window& control, HFONT font, UINT format) {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), font);
    const RECT client = ClientOnScreen(control);
    const std::wstring caption = control.Caption();
    RECT needed{.right = client.right - client.left};
    DrawTextW(dc.Get(), caption.c_str(), -1, &needed, format | DT_CALCRECT | DT_NOPREFIX);
    return needed.right <= client.right - client.left && needed.bottom <= client.bottom - client.top;
}

// Every text shows whole, and no control covers another or reaches out of the window.
void ExpectAllTextShows(const Window& progress) {
    // The text is set before the window grows for it.
    progress.CatchUp();
    const std::vector<Window> controls = progress.VisibleChildren();
    const RECT client = ClientOnScreen(progress);
    bool firstLabel = true;
    for (size_t index = 0; index < controls.size(); ++index) {
        const Window& control = controls[index];
        SCOPED_TRACE(ToUtf8(control.Caption()));
        if (EqualsNoCase(control.ClassName(), L"Static")) {
            // The first line is in bold.
            const UINT breaking =
                (GetWindowLongW(control.Handle(), GWL_STYLE) & SS_EDITCONTROL) ? DT_EDITCONTROL : 0;
            EXPECT_TRUE(CaptionFits(control, ui::GetFont({.bold = std::exchange(firstLabel, false)}),
                                    DT_WORDBREAK | DT_EXPANDTABS | breaking));
        } else if (EqualsNoCase(control.ClassName(), L"Button")) {
            EXPECT_TRUE(CaptionFits(control, ui::GetFont(), DT_SINGLELINE));
        }
        RECT outside{};
        const RECT bounds = control.Bounds();
        EXPECT_FALSE(SubtractRect(&outside, &bounds, &client));
        for (size_t other = index + 1; other < controls.size(); ++other) {
            RECT common{};
            const RECT otherBounds = controls[other].Bounds();
            EXPECT_FALSE(IntersectRect(&common, &bounds, &otherBounds)) << ToUtf8(controls[other].Caption());
        }
    }
    // The task bar must not cover the buttons.
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    RECT outside{};
    const RECT window = progress.Bounds();
    EXPECT_FALSE(SubtractRect(&outside, &window, &workArea));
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
    // Beside a minimise button Windows draws a maximise button, greyed.
    EXPECT_FALSE(GetWindowLongW(progress.Handle(), GWL_STYLE) & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    Screenshot(L"progress_window", progress);
    progress.Close();
    progress.WaitUntilGone();

    ChooseFromIcon(runner, L"Show window");
    Button(WaitForWindow(kProgressTitle), L"Abort").Click();
    AnswerMessage(IDYES);
    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
}

TEST(ProgressWindow, ShowsAllOfTheLongestNameAndPath) {
    // Of the widest letter, and without a blank to break a line at.
    const std::wstring name(255, L'W');
    const std::wstring path = L"C:\\" + std::wstring(245, L'm') + L"\\Report.docx";
    ASSERT_EQ(path.size(), 260U);
    StoredMacro macro(name);
    ASSERT_TRUE(macro.AddItem({.module = L"Active",
                               .file = path,
                               .command = L"Active Window",
                               .target = L"All title",
                               .delay = kAnHour}) &&
                macro.WriteFlag(MacroValue::InfoWin, true));
    const Program runner(Installed(L"ovplay.exe"), L"/" + name);
    const Window progress = WaitForWindow(name + L".ovx - Orvelta");
    EXPECT_EVENTUALLY(Label(progress, L"Executing:").Caption(),
                      L"Executing: Item 1 of 1 - Active: " + path + L"\r\nDelay: 01:00:00");
    ExpectAllTextShows(progress);
    Screenshot(L"progress_window_longest", progress);

    Button(progress, L"Cancel").Click();
    EXPECT_TRUE(HasLabel(progress, name + L".ovx was canceled! Wait current item ends!"));
    ExpectAllTextShows(progress);
    Screenshot(L"progress_window_longest_canceled", progress);

    Button(progress, L"Abort").Click();
    AnswerMessage(IDYES);
    runner.WaitForExit();
}

TEST(ProgressWindow, StaysInTheWorkAreaAndCutsWhatDoesNotFit) {
    for (const size_t length : {5000U, 32767U}) {
        const std::wstring program(length, L'm');
        SCOPED_TRACE(length);
        // The window is shown for the first item and grows for the second.
        const Program runner =
            Play({Mark(L"a"), {.module = L"End", .file = program, .delay = kAnHour}}, {MacroValue::InfoWin});
        const Window progress = WaitForWindow(kProgressTitle);
        const Label current(progress, L"Executing: Item 2 of 2 - End: mmm");
        const std::wstring caption = current.Caption();
        EXPECT_TRUE(caption.ends_with(L"m...\r\nDelay: 01:00:00"))
            << ToUtf8(caption.substr(caption.size() - 30));
        EXPECT_LT(caption.size(), program.size());
        ExpectAllTextShows(progress);
        Screenshot(L"progress_window_cut_" + std::to_wstring(length), progress);

        Button(progress, L"Abort").Click();
        AnswerMessage(IDYES);
        runner.WaitForExit();
    }
}

// The runner reads the first eight characters of a delay, so that this waits six seconds.
TEST(ProgressWindow, CutsALongDelayLineAsTheRest) {
    const std::wstring delay = L"00:00:06:" + std::wstring(5'000, L'x');
    const Program runner =
        Play({Mark(L"a"), {.module = L"End", .file = L"none.exe", .delay = delay}}, {MacroValue::InfoWin});
    const Window progress = WaitForWindow(kProgressTitle);
    EXPECT_EVENTUALLY(Label(progress, L"Executing: Item 2 of 2").Caption(),
                      L"Executing: Item 2 of 2 - End: none.exe\r\nDelay: 00:00:06:xxxxxxxxxxx...");
    ExpectAllTextShows(progress);
    Screenshot(L"progress_window_long_delay", progress);

    Button(progress, L"Abort").Click();
    AnswerMessage(IDYES);
    runner.WaitForExit();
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
