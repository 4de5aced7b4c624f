#include "tests/support/driver.h"

#include <gmock/gmock.h>

#include "common/system/files.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Driver : public testing::Test {
protected:
    static Program StartSample(std::wstring_view title) {
        return Program(TestProgramFile(L"sample_program.exe"), title);
    }

    std::wstring LastEvent() const { return StatusBar(window).Parts().at(0); }

    Program sample = StartSample(L"Sample");
    Window window = WaitForWindow(L"Sample");
};

TEST_F(Driver, FindsOnlyVisibleControls) {
    EXPECT_THAT(ButtonCaptions(window), ElementsAre(L"Ask", L"Save & close", L"Wait"));
    EXPECT_THAT(LabelTexts(window), ElementsAre(L"Delay:"));
    EXPECT_FALSE(HasButton(window, L"Hidden"));
    EXPECT_FALSE(Button(window, L"Save & close").IsEnabled());
    EXPECT_EQ(Label(window, L"Del").Text(), L"&Delay:");
    EXPECT_EQ(TextBox(window, L"Delay").Text(), L"hours");
    EXPECT_EQ(TextBox(window, L"Delay", 1).Text(), L"minutes");
    EXPECT_EQ(ProgressBar(window).Position(), 40);

    EXPECT_FALSE(IsWindowShown(L"Unseen"));
    EXPECT_EQ(WaitForHiddenWindow(L"Unseen").ProcessId(), sample.Id());
}

TEST_F(Driver, IsNotBlockedByTheBoxThatAnActionOpens) {
    Button(window, L" &Ask ").Click();
    const MessageDialog box;
    EXPECT_EQ(box.Title(), L"Sample");
    EXPECT_EQ(box.Message(), L"Really?");
    EXPECT_EQ(WaitForWindow(L"Sample"), window);
    box.Answer(IDYES);
    EXPECT_EQ(LastEvent(), L"yes");

    TextBox(window, 1).SetText(L"Zwölf");
    EXPECT_EQ(AnswerMessage(IDNO), L"Really?");
    EXPECT_EQ(LastEvent(), L"no");
    EXPECT_EQ(TextBox(window, 1).Text(), L"Zwölf");
    EXPECT_FALSE(IsMessageShown());
}

TEST_F(Driver, WorksBoxesAndNotifiesTheProgram) {
    Button(window, L"Wait").SetChecked(true);
    EXPECT_TRUE(Button(window, L"Wait").IsChecked());

    const ComboBox colour(window, L"Delay");
    EXPECT_THAT(colour.Entries(), ElementsAre(L"Lemon", L"Orange"));
    colour.Choose(L"Orange");
    EXPECT_EQ(colour.Text(), L"Orange");
    EXPECT_EQ(LastEvent(), L"colour chosen");
    colour.SetText(L"Teal");
    EXPECT_EQ(LastEvent(), L"colour typed");
    EXPECT_TRUE(colour.HasFocus());

    const ListBox fruit(window);
    fruit.Select(L"Orange");
    EXPECT_EQ(LastEvent(), L"fruit chosen");
    fruit.ClickEntry(L"Lemon", Mouse::Double);
    EXPECT_EQ(LastEvent(), L"fruit opened");
    EXPECT_THAT(fruit.SelectedEntries(), ElementsAre(L"Lemon"));
}

TEST_F(Driver, WorksAListView) {
    const ListView list(window);
    EXPECT_THAT(list.Headings(), ElementsAre(L"One", L"Two"));
    EXPECT_THAT(list.Rows(), ElementsAre(TextList{L"One", L""}, TextList{L"Two", L"Zwölf"}));

    list.SetTicked(0, true);
    EXPECT_THAT(list.Ticks(), ElementsAre(true, false));
    list.ClickTick(1);
    EXPECT_THAT(list.Ticks(), ElementsAre(true, true));

    list.Select(list.RowOf(L"Two"));
    EXPECT_EQ(list.SelectedRow(), 1u);
    list.ClickRow(0);
    list.ClickRow(0);
    EXPECT_EQ(list.SelectedRow(), 0u);
    EXPECT_EQ(LastEvent(), L"");
    list.ClickRow(0, Mouse::Double);
    EXPECT_EQ(LastEvent(), L"row opened");
}

TEST_F(Driver, WorksTabsToolBarsAndTheirPopupMenus) {
    const TabStrip tabs(window);
    EXPECT_THAT(tabs.Captions(), ElementsAre(L"One", L"Two"));
    tabs.ClickTab(L"Two");
    EXPECT_EQ(tabs.SelectedCaption(), L"Two");
    tabs.ClickTab(L"One", Mouse::Right);
    PopupMenu().Open(L"More").Choose(L"Second");
    EXPECT_EQ(LastEvent(), L"second");

    const ToolBar tools(window);
    EXPECT_THAT(tools.Captions(), ElementsAre(L"First", L"Greyed"));
    EXPECT_FALSE(tools.Find(L"Greyed").enabled);
    tools.Click(L"First");
    EXPECT_EQ(LastEvent(), L"first");
    tools.ClickArrow(L"First");
    PopupMenu().Dismiss();
    EXPECT_FALSE(IsPopupMenuShown());
}

TEST_F(Driver, WorksTheMenuBar) {
    const MenuContents file = ReadMenu(window, {L"File"});
    EXPECT_THAT(file.Captions(), ElementsAre(L"Open...", L"Save", L"Folder", L"-", L"Greyed", L"More"));
    EXPECT_EQ(file.Entry(L"Open...").shortcut, L"Ctrl+O");
    EXPECT_FALSE(file.Entry(L"Greyed").enabled);

    ChooseMenu(window, {L"File", L"More", L"Second"});
    EXPECT_EQ(LastEvent(), L"second");

    window.Close();
    EXPECT_EQ(sample.WaitForExit(), 0u);
}

TEST_F(Driver, WorksTheFileAndFolderDialogs) {
    const std::wstring file = WriteScratchFile(L"Sub folder\\größe.txt");

    ChooseMenu(window, {L"File", L"Open..."});
    EXPECT_EQ(FileDialog().FileName(), L"offered.txt");
    EXPECT_FALSE(IsMessageShown());
    FileDialog().Cancel();
    EXPECT_EQ(LastEvent(), L"cancelled");

    ChooseMenu(window, {L"File", L"Save"});
    FileDialog().Choose(file);
    AnswerMessage(IDYES);
    EXPECT_EQ(LastEvent(), file);

    ChooseMenu(window, {L"File", L"Folder"});
    FolderDialog().Choose(ScratchPath(L"Sub folder"));
    EXPECT_EQ(LastEvent(), ScratchPath(L"Sub folder"));
}

TEST_F(Driver, ClicksTheRightNotificationIcon) {
    Program killed = StartSample(L"Killed");
    WaitForWindow(L"Killed");
    const Program other = StartSample(L"Other");
    const Window otherWindow = WaitForWindow(L"Other");
    killed.End();
    EXPECT_TRUE(HasTrayIcon(killed));
    EXPECT_THAT(TrayBalloons(),
                ElementsAre(TrayBalloon{L"Sample", L"Started"}, TrayBalloon{L"Killed", L"Started"},
                            TrayBalloon{L"Other", L"Started"}));

    TrayIcon(other).Click();
    EXPECT_THAT(StatusBar(otherWindow).Parts(), ElementsAre(L"icon clicked"));
    otherWindow.Close();
    EXPECT_FALSE(HasTrayIcon(other));

    const TrayIcon icon(sample);
    EXPECT_EQ(icon.Tip(), L"A tip");
    icon.Click(Mouse::Double);
    EXPECT_EQ(LastEvent(), L"icon opened");
    icon.Click(Mouse::Right);
    PopupMenu().Open(L"More").Choose(L"Second");
    EXPECT_EQ(LastEvent(), L"second");
}

TEST_F(Driver, SendsRealInputThatTheProbeRecords) {
    const Probe probe(L"note.exe", {.title = L"Notes", .exitCode = 3});
    const Program running = probe.Start();
    const Window notes = WaitForWindow(L"Notes");

    Press(Ctrl + Shift + 'K');
    Press(Alt + VK_LEFT);
    EXPECT_THAT(probe.KeysPressed(), ElementsAre(Ctrl + Shift + 'K', Alt + VK_LEFT));
    Press(Ctrl + VK_F1);
    EXPECT_EVENTUALLY(LastEvent(), L"hot key");

    window.Activate();
    notes.RealClick({10, 20}, Mouse::Right);
    const POINT point = notes.ToScreen({10, 20});
    EXPECT_THAT(probe.Clicks(), ElementsAre(ProbeClick{Mouse::Right, point.x, point.y}));
    Type(L"Größe: 5€");

    notes.Close();
    EXPECT_EQ(running.WaitForExit(), 3u);
    EXPECT_TRUE(probe.WasAskedToClose());
    EXPECT_EQ(probe.Text(), L"Größe: 5€");
}

TEST_F(Driver, ExplainsAFailureAndSavesScreenshots) {
    const std::wstring failed =
        BuildFile(L"screenshots/failed/Driver.ExplainsAFailureAndSavesScreenshots.png");
    EXPECT_THAT([&] { ComboBox(window).Choose(L"Plum"); },
                testing::ThrowsMessage<std::exception>(HasSubstr(R"(no "Plum" among [Lemon] [Orange])")));
    EXPECT_TRUE(DeleteFileW(failed.c_str()));

    EXPECT_THAT(ReadFileBytes(Screenshot(L"driver_sample", window)),
                testing::Optional(testing::StartsWith("\x89PNG")));
}

TEST(Programs, AreAdoptedFromWhoeverStartedThem) {
    const Probe probe(L"Tools\\my tool.exe", {.title = L"Tool"});
    const Program starter(L"cmd.exe", Concat(L"/c start \"\" /min ", Quoted(probe.Path()), L" one two"));
    {
        const Program adopted = WaitForProgram(L"MY TOOL.exe");
        const ProbeStart start = probe.WaitForStart();
        EXPECT_EQ(start.arguments, L"one two");
        EXPECT_EQ(start.folder, ScratchFolder());
        EXPECT_EQ(start.showState, SW_SHOWMINIMIZED);
    }
    EXPECT_FALSE(IsProgramRunning(L"my tool.exe"));
}

TEST(Servers, AreAnnouncedByTheWrapper) {
    EXPECT_EQ(ServerPort(L"SAMPLE_PORT"), 2121);
    EXPECT_EQ(FolderEntries(ServerPath(L"SAMPLE_ROOT")),
              FolderEntries(SourceFile(L"tests/support/self_test")));
}

}  // namespace
}  // namespace orvelta::test
