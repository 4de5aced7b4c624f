#include "tests/desktop/editor/task_editing.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

using EndEditor = TaskEditing;

TEST_F(EndEditor, WritesTickedAndListedProgramsInTwoPasses) {
    const Probe probe(L"Chat.exe", {.title = L"Chat"});
    const Program chat = probe.Start();
    OpenToAdd(L"End application");
    ExpectRefusal(L"Add", L"Please, select, at least, one application to end!");

    const ListView running(dialog);
    EXPECT_THAT(running.Column(), Not(Contains(L"explorer.exe")));
    running.ClickTick(running.RowOf(L"chat.exe"));
    Photograph(L"end-add");
    TabStrip(dialog).ClickTab(L"Any Application");
    for (const wchar_t* name : {L"Other.exe", L"Mistake.exe"}) {
        Click(L"Add", 0);
        FileDialog().Choose(WriteScratchFile(name));
    }
    ListBox(dialog).Select(L"Mistake.exe");
    Photograph(L"end-add-any");
    Click(L"Remove");
    Click(L"Add", 1);
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=End|chat.exe|End Application|-|-|00:00:00|-|-",
                                      L"Apps3=End|Other.exe|End Application|-|-|00:00:00|-|-"));
    EXPECT_EQ(StoredMacro(L"Daily").Read(MacroValue::AppsCounter), L"4");
    EXPECT_THAT(running.Ticks(), Each(false));
    EXPECT_THAT(ListBox(dialog).Entries(), testing::IsEmpty());
    ClickToClose(L"Cancel");

    OpenToEdit(1, L"End application");
    EXPECT_THAT(TabStrip(dialog).Captions(), ElementsAre(L"Edit item"));
    Photograph(L"end-edit");
    const ListView choices(dialog);
    choices.ClickRow(choices.RowOf(L"chat.exe"));
    Press(VK_DOWN);
    const std::wstring next = choices.Cell(choices.RowOf(L"chat.exe") + 1);
    ClickToClose(L"Save");
    EXPECT_THAT(editor->Tasks(), ElementsAre(L"End: chat.exe", L"End: " + next));
}

using UnloadEditor = TaskEditing;

TEST_F(UnloadEditor, StoresALongTitleWhole) {
    const std::wstring title = L"Report " + std::wstring(600, L'x');
    const Probe probe(L"probe.exe", {.title = title});
    const Program report = probe.Start();
    OpenToAdd(L"Unload application");
    ExpectRefusal(L"Add", L"Please, select a window title or name!");

    const ListView windows(dialog);
    windows.SetTicked(windows.RowOf(title), true);
    Choices(L"2.").Choose(L"Quit");
    Photograph(L"unload-add");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(), ElementsAre(Concat(L"Apps1=Unload|", title, L"|Quit|-|-|00:00:00|-|-")));

    OpenToEdit(0, L"Unload application");
    Box(L"1.").SetText(L"Typed");
    Photograph(L"unload-edit");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Unload|Typed|Quit|-|-|00:00:00|-|-"));
}

using ActivateEditor = TaskEditing;

TEST_F(ActivateEditor, OffersAListedTitleForShortening) {
    const Probe probe(L"probe.exe", {.title = L"Inbox - Mail"});
    const Program mail = probe.Start();
    OpenToAdd(L"Activate window");
    ExpectRefusal(L"Add", L"Please, select a window title from the list!");
    EXPECT_THAT(ListBox(dialog).Entries(), Not(Contains(L"Activate window")));
    ListBox(dialog).ClickEntry(L"Inbox - Mail");
    Photograph(L"activate-add");
    Click(L"Part of title");
    EXPECT_EQ(Box(L"2.").Text(), L"Inbox - Mail");
    Click(L"All title");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Active|Inbox - Mail|Active Window|All title|-|00:00:00|-|-"));

    OpenToEdit(0, L"Activate window");
    EXPECT_EQ(Box(L"2.").Text(), L"Inbox - Mail");
    Click(L"Part of title");
    Box(L"2.").SetText(L"Mail");
    Photograph(L"activate-edit");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Active|Mail|Active Window|Part of title|-|00:00:00|-|-"));
}

using ServiceEditor = TaskEditing;

TEST_F(ServiceEditor, WritesAnItemForEachTickInListOrder) {
    OpenToAdd(L"Stop or start service");
    ExpectRefusal(L"Add", L"Please, select a Service!");
    const ListView services(dialog);
    EXPECT_THAT(services.Column(2), Contains(L"Started"));
    services.SetTicked(services.RowOf(L"Spooler"), true);
    services.SetTicked(services.RowOf(L"Schedule"), true);
    Click(L"Stop");
    Photograph(L"service-add");
    Click(L"Add");
    EXPECT_TRUE(Button(dialog, L"Start").IsChecked());
    ClickToClose(L"Cancel");

    OpenToEdit(0, L"Stop or start service");
    EXPECT_TRUE(Button(dialog, L"Stop").IsChecked());
    Photograph(L"service-edit");
    Click(L"Start");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Service|Schedule|Start|-|-|00:00:00|-|-",
                                      L"Apps2=Service|Spooler|Stop|-|-|00:00:00|-|-"));
}

using KeystrokeEditor = TaskEditing;

TEST_F(KeystrokeEditor, SendsWhatItsControlsShow) {
    OpenToAdd(L"Keystroke");
    ExpectRefusal(L"Add", L"Please, configure your keystroke!");
    Box(L"2.").SetText(L"s");
    Choices(L"2.", 1).Choose(L"F1");
    EXPECT_EQ(Box(L"2.").Text(), L"");
    Choices(L"2.", 0).Choose(L"Ctrl+Alt+Shift");
    Photograph(L"key-add");
    Click(L"Add");
    ExpectRefusal(L"Add", L"Please, configure your keystroke!");
    Click(L"Special key");
    Choices(L"2.").Choose(L"ENTER");
    Photograph(L"key-add-special");
    Click(L"Text");
    Photograph(L"key-add-text");
    Click(L"Special key");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(editor->Tasks(),
                ElementsAre(L"Send Shortkey: Ctrl+Alt+Shift+F1", L"Send Special key: ENTER"));

    OpenToEdit(0, L"Keystroke");
    Box(L"2.").SetText(L"+x");
    EXPECT_EQ(Choices(L"2.", 1).Text(), L"None");
    Photograph(L"key-edit");
    ClickToClose(L"Save");
    EXPECT_EQ(StoredMacro(L"Daily").ReadItems().at(0).target, L"^%+{+}");
}

// The runner would send nothing at all for such a text.
TEST_F(KeystrokeEditor, RefusesTextThatCannotBeSentAndSaysWhy) {
    OpenToAdd(L"Keystroke");
    Click(L"Text");
    Box(L"2.").SetText(L"(a");
    Click(L"Add");
    const MessageDialog box;
    Screenshot(L"task-key-refused", box);
    EXPECT_EQ(box.Message(),
              L"This keystroke can't be sent: a \"(\" has no \")\" after it. Please, add the \")\", "
              L"or write {(} to type the bracket itself!");
    box.Answer(IDOK);
    EXPECT_THAT(Stored(), testing::IsEmpty());

    Box(L"2.").SetText(L"d%");
    ExpectRefusal(
        L"Add",
        L"This keystroke can't be sent: the \"%\" for Alt has no key after it. Please, add the key, "
        L"or write {%} to type the character itself!");
    Box(L"2.").SetText(L"d{%}");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Keystroke|Text|d{%}|d{%}|-|00:00:00|-|-"));
}

TEST_F(KeystrokeEditor, APastedCharacterBeyondTheBasicPlaneIsStoredWhole) {
    OpenToAdd(L"Keystroke");
    Box(L"2.").SetText(L"\xD83D\xDE00");
    ClickToClose(L"Add and Close");
    EXPECT_EQ(StoredMacro(L"Daily").ReadItems().at(0).target, L"^\xD83D\xDE00");
}

class MouseEditor : public TaskEditing {
protected:
    // A window for the recorded clicks to fall on.
    void ShowCanvas() {
        canvas_.emplace(Probe(L"probe.exe", {.title = L"Canvas"}).Start());
        MoveWindow(WaitForWindow(L"Canvas").Handle(), 0, 0, 400, 300, TRUE);
    }

    // Nothing shows when the first click has armed the recorder, so it is repeated until one is recorded.
    void StartRecordingWith(Mouse click) {
        Press(Ctrl + '0');
        dialog.WaitUntilGone();
        EXPECT_EVENTUALLY(IsIconic(editor->Handle()), TRUE);
        editor->CatchUp();
        Await(L"a recorded click", [click] {
            ClickAt({100, 200}, click);
            return WaitFor([] { return !Stored().empty(); }, std::chrono::seconds(2));
        });
    }

    void TearDown() override { SwapMouseButton(FALSE); }

private:
    std::optional<Program> canvas_;
};

TEST_F(MouseEditor, TheHotKeyCapturesAPosition) {
    OpenToAdd(L"Mouse action");
    Photograph(L"mouse-add-auto");
    ExpectRefusal(L"Add", L"To start record in Auto Mode, press Ctrl+0 (zero).");
    Click(L"Manual");
    Click(L"Right click");
    MoveMouseTo({1024, 768});
    EXPECT_EVENTUALLY(Box(L"4.", 0).Text(), L"1024, 768 - to set press Ctrl+0 (zero)");
    Press(Ctrl + '0');
    EXPECT_EVENTUALLY(Box(L"4.", 1).Text(), L"1024, 768");
    Photograph(L"mouse-add");
    ClickToClose(L"Add and Close");

    OpenToEdit(0, L"Mouse action");
    Photograph(L"mouse-edit");
    MoveMouseTo({10, 20});
    Press(Ctrl + '0');
    EXPECT_EVENTUALLY(Box(L"4.", 1).Text(), L"10, 20");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Mouse Event|Mouse Action|Right click|10, 20|10|00:00:00|20|-"));
}

TEST_F(MouseEditor, TheRecorderAppendsRealClicksUntilItIsStopped) {
    ShowCanvas();
    OpenToAdd(L"Mouse action");
    StartRecordingWith(Mouse::Left);
    ClickAt({100, 200});
    EXPECT_EVENTUALLY(Stored().size(), 2u);
    ClickAt({300, 150}, Mouse::Right);
    EXPECT_EVENTUALLY(Stored().size(), 3u);

    Press(Ctrl + '0');
    EXPECT_EVENTUALLY(IsIconic(editor->Handle()), FALSE);
    ClickAt({100, 100});
    EXPECT_TRUE(StaysTrue([] { return Stored().size() == 3; }, std::chrono::milliseconds(300)));
    EXPECT_THAT(Stored(),
                ElementsAre(L"Apps1=Mouse Event|Mouse Action|Click|100, 200|100|00:00:01|200|-",
                            L"Apps2=Mouse Event|Mouse Action|Double click|100, 200|100|00:00:01|200|-",
                            L"Apps3=Mouse Event|Mouse Action|Right click|300, 150|300|00:00:01|150|-"));
    EXPECT_EQ(editor->List().RowCount(), 3u);
}

TEST_F(MouseEditor, WithSwappedButtonsTheRightOneClicks) {
    SwapMouseButton(TRUE);
    ShowCanvas();
    OpenToAdd(L"Mouse action");
    StartRecordingWith(Mouse::Right);
    EXPECT_THAT(Stored(), ElementsAre(testing::HasSubstr(L"|Click|100, 200|")));
}

TEST_F(MouseEditor, TheHotKeyTakesAwayTheMessageThatAsksForIt) {
    OpenToAdd(L"Mouse action");
    Click(L"Add");
    const MessageDialog message;
    Press(Ctrl + '0');
    EXPECT_EVENTUALLY(message.Exists(), false);
    EXPECT_EVENTUALLY(IsIconic(editor->Handle()), TRUE);
    Press(Ctrl + '0');
    EXPECT_EVENTUALLY(IsIconic(editor->Handle()), FALSE);
    EXPECT_TRUE(editor->IsEnabled());
}

}  // namespace
}  // namespace orvelta::test
