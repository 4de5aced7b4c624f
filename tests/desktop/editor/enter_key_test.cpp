#include "common/store/ftp_profile.h"
#include "common/store/settings.h"
#include "tests/desktop/editor/task_editing.h"
#include "tests/desktop/editor/wizard_driver.h"

// Enter presses the push button that has the focus; anywhere else it is the dialog's main action.
namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Moves the focus as a user does without pressing anything.
void TabTo(const Window& dialog, const Window& control) {
    dialog.Activate();
    for (int presses = 0; !control.HasFocus(); ++presses) {
        if (presses == 40) {
            Fail(L"Tab never reached " + control.Caption());
        }
        Press(VK_TAB);
    }
}

// Pressed and slid off before the release, which leaves the focus on it and presses nothing.
void FocusByMouse(const Window& button) {
    button.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.Post(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(-20), 5));
}

void EnterOn(const Window& dialog, const Window& control) {
    TabTo(dialog, control);
    Press(VK_RETURN);
}

// The hours box of whichever delay the editor shows.
TextBox HoursBox(const Window& dialog) {
    for (const std::wstring& label : LabelTexts(dialog)) {
        if (label.find(L"(hr:min:sec)") != std::wstring::npos) {
            return TextBox(dialog, label);
        }
    }
    Fail(L"The dialog shows no delay");
}

void ExpectClosedWithoutAWord(const Window& dialog) {
    dialog.WaitUntilGone();
    EXPECT_FALSE(IsMessageShown());
}

// The one that opened the FTP profiles dialog, if it did.
void CloseExplorerEditor() {
    if (IsWindowShown(L"Explorer")) {
        const Window explorer = WaitForWindow(L"Explorer");
        explorer.Close();
        explorer.WaitUntilGone();
    }
}

bool IsHelpViewer(const Window& window) {
    return window.ClassName() == L"HH Parent";
}

using EnterKey = TaskEditing;

TEST_F(EnterKey, OnAFocusedCancelEveryTaskEditorLeavesTheEditedItemAsItWas) {
    const std::pair<const wchar_t*, const wchar_t*> items[] = {
        {L"Start application or file", L"Start|C:\\a.exe||C:\\|Normal|00:00:00|No|-"},
        {L"Main application", L"Main|C:\\a.exe||C:\\|Normal|00:00:00|Main|-"},
        {L"Start DOS application", L"DOS|a.exe||-|Normal|00:00:00|-|-"},
        {L"Watch", L"Watch|a.exe|If it ends...|C:\\b.ovx|Show Balloon|00:00:05|No|-"},
        {L"End application", L"End|a.exe|End Application|-|-|00:00:00|-|-"},
        {L"Unload application", L"Unload|Title|Quit|-|-|00:00:00|-|-"},
        {L"Activate window", L"Active|Title|Active Window|All title|-|00:00:00|-|-"},
        {L"Stop or start service", L"Service|Spooler|Stop|-|-|00:00:00|-|-"},
        {L"Keystroke", L"Keystroke|Text|abc|abc|-|00:00:00|-|-"},
        {L"Mouse action", L"Mouse Event|Mouse Action|Double click|1, 2|1|00:00:00|2|-"},
        {L"Explorer", L"Explorer|C:\\a.txt|Copy File|C:\\b\\|-|00:00:00|-|No"},
        {L"More settings", L"Command|Alert|Reminder|Text|-|00:00:00|-|-"},
        // Locked, where Enter elsewhere presses Unlock.
        {L"More settings", L"Command|Password|secret|-|-|00:00:00|-|-"},
    };
    StartWith(items);
    const TextList before = Stored();
    for (size_t row = 0; row < std::size(items); ++row) {
        SCOPED_TRACE(ToUtf8(items[row].first));
        OpenToEdit(row, items[row].first);
        HoursBox(dialog).SetText(L"5");
        EnterOn(dialog, Button(dialog, L"Cancel"));
        ExpectClosedWithoutAWord(dialog);
        EXPECT_EQ(Stored().at(row), before[row]);
    }
}

TEST_F(EnterKey, InAddModeAFocusedAddStaysOpenAndAFocusedCancelAddsNothing) {
    OpenToAdd(L"Start DOS application");
    Box(L"1.").SetText(L"a.exe");
    EnterOn(dialog, Button(dialog, L"Add"));
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=DOS|a.exe||-|Normal|00:00:00|-|-"));
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(Box(L"1.").Text(), L"");

    Box(L"1.").SetText(L"b.exe");
    const Button cancel(dialog, L"Cancel");
    FocusByMouse(cancel);
    ASSERT_TRUE(cancel.HasFocus());
    Photograph(L"console-add-focus-on-cancel");
    Press(VK_RETURN);
    ExpectClosedWithoutAWord(dialog);
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=DOS|a.exe||-|Normal|00:00:00|-|-"));
}

TEST_F(EnterKey, OnAFocusedButtonThatChoosesAFileItsDialogOpens) {
    struct Case {
        const wchar_t* editor;
        const wchar_t* choice;
        const wchar_t* button;
        size_t position;
        bool picksFolder;
    };
    const Case cases[] = {
        {L"Start application or file", nullptr, L"Open", 0, false},
        {L"Start application or file", nullptr, L"Start in", 0, true},
        {L"Main application", nullptr, L"Open", 0, false},
        {L"Start DOS application", nullptr, L"Open", 0, false},
        {L"Watch", nullptr, L"Open", 1, false},
        {L"Explorer", L"Copy File", L"Source", 0, false},
        {L"More settings", L"Change wallpaper", L"Open", 0, false},
        {L"More settings", L"Cycle wallpapers", L"Folder", 0, true},
        {L"More settings", L"Screen capture", L"Save as", 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ToUtf8(Concat(test.editor, L" ", test.button)));
        OpenToAdd(test.editor);
        if (test.choice) {
            Choices(L"1.").Choose(test.choice);
        }
        EnterOn(dialog, Button(dialog, test.button, test.position));
        if (test.picksFolder) {
            FolderDialog().Cancel();
        } else {
            FileDialog().Cancel();
        }
        EXPECT_TRUE(dialog.IsVisible());
        ClickToClose(L"Cancel");
    }
    EXPECT_THAT(Stored(), IsEmpty());
}

// From a text box, a closed drop-down list, an option button or the default button itself.
TEST_F(EnterKey, ElsewhereItSavesTheEditedItem) {
    const std::function<Window(const Window&)> controls[] = {
        [](const Window& dialog) { return HoursBox(dialog); },
        [](const Window& dialog) { return ComboBox(dialog, L"3."); },
        [](const Window& dialog) { return Button(dialog, L"Save"); },
    };
    Start({ItemOf(L"DOS|a.exe||-|Normal|00:00:00|-|-")});
    for (int hours = 1; const auto& control : controls) {
        OpenToEdit(0, L"Start DOS application");
        HoursBox(dialog).SetText(std::to_wstring(hours));
        EnterOn(dialog, control(dialog));
        ExpectClosedWithoutAWord(dialog);
        EXPECT_THAT(Stored(), ElementsAre(Concat(L"Apps1=DOS|a.exe||-|Normal|0", std::to_wstring(hours++),
                                                 L":00:00|-|-")));
    }

    Start({ItemOf(L"Active|Title|Active Window|All title|-|00:00:00|-|-")});
    OpenToEdit(0, L"Activate window");
    HoursBox(dialog).SetText(L"7");
    EnterOn(dialog, Button(dialog, L"All title"));
    ExpectClosedWithoutAWord(dialog);
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Active|Title|Active Window|All title|-|07:00:00|-|-"));
}

// Dialogs whose main button Enter presses from anywhere else.
struct Dialog {
    const wchar_t* name;
    std::function<Window(const Editor&)> open;
    // Changes something that the main button would store, and reports whether it is stored.
    std::function<void(const Window&)> change;
    std::function<bool()> isStored;
};

const Dialog kDialogs[] = {
    {L"Options",
     [](const Editor& editor) {
         editor.Command({L"Tools", L"Options"});
         return WaitForWindow(L"Options");
     },
     [](const Window& dialog) { Button(dialog, L"Show grid lines in main list").Click(); },
     [] { return ReadSettingFlag(Setting::GridLines); }},
    {L"Run options",
     [](const Editor& editor) {
         editor.ClickLink(L"Run options");
         return WaitForWindow(L"Run options");
     },
     [](const Window& dialog) { Button(dialog, L"Ask before run").Click(); },
     [] { return StoredMacro(L"Daily").ReadFlag(MacroValue::Confirmation); }},
    {L"Add",
     [](const Editor& editor) {
         editor.Command({L"Edit", L"Add"});
         return WaitForWindow(L"Add");
     },
     [](const Window&) {}, [] { return IsWindowShown(L"Start application or file"); }},
    {L"Schedule",
     [](const Editor& editor) {
         editor.Command({L"Tools", L"Scheduled", L"Add to Scheduled Tasks"});
         return WaitForWindow(L"Add \"Daily.ovx\" to Scheduled Tasks");
     },
     [](const Window&) {}, [] { return StoredMacro(L"Daily").IsScheduled(); }},
    {L"Favorites",
     [](const Editor& editor) {
         editor.Command({L"Favorites", L"Add to Favorites"});
         return WaitForWindow(L"Adding \"Daily.ovx\" to Favorites...");
     },
     [](const Window& dialog) { ComboBox(dialog).Choose(L"Ctrl+F1"); },
     [] { return StoredMacro(L"Daily").ReadFlag(MacroValue::Favorite); }},
    {L"FTP profiles",
     [](const Editor& editor) {
         editor.ClickLink(L"Explorer");
         const Window explorer = WaitForWindow(L"Explorer");
         ComboBox(explorer, L"1.").Choose(L"FTP - Upload");
         Button(explorer, L"New").Click();
         return WaitForWindow(L"FTP profiles");
     },
     [](const Window& dialog) { TextBox(dialog, L"Profile's name").SetText(L"Site"); },
     [] { return !ListFtpProfiles().empty(); }},
};

TEST(EnterKeyInDialogs, OnAFocusedCancelNothingIsStored) {
    const Editor editor(StoreMacroFile(L"Daily"));
    for (const Dialog& test : kDialogs) {
        SCOPED_TRACE(ToUtf8(test.name));
        const Window dialog = test.open(editor);
        test.change(dialog);
        EnterOn(dialog, Button(dialog, L"Cancel"));
        ExpectClosedWithoutAWord(dialog);
        editor.CatchUp();
        EXPECT_FALSE(test.isStored());
        CloseExplorerEditor();
    }
}

TEST(EnterKeyInDialogs, OnAFocusedHelpTheHelpOpens) {
    const std::pair<const wchar_t*, std::function<Window(const Editor&)>> dialogs[] = {
        {L"task editor",
         [](const Editor& editor) {
             editor.ClickLink(L"Start application or file");
             return WaitForWindow(L"Start application or file");
         }},
        {L"Options", kDialogs[0].open},
        {L"Run options", kDialogs[1].open},
        {L"Schedule", kDialogs[3].open},
        {L"FTP profiles", kDialogs[5].open},
        {L"Manager",
         [](const Editor& editor) {
             editor.Command({L"Tools", L"Manager"});
             return WaitForWindow(L"Macro Manager");
         }},
    };
    const Editor editor(StoreMacroFile(L"Daily"));
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(ToUtf8(name));
        const Window dialog = open(editor);
        EnterOn(dialog, Button(dialog, L"Help"));
        const Window viewer = WaitForWindowThat(L"the help viewer", IsHelpViewer);
        EXPECT_TRUE(dialog.IsVisible());
        viewer.Close();
        viewer.WaitUntilGone();
        dialog.Close();
        ExpectClosedWithoutAWord(dialog);
        CloseExplorerEditor();
    }
    EXPECT_FALSE(StoredMacro(L"Daily").ReadFlag(MacroValue::Confirmation));
    EXPECT_THAT(ListFtpProfiles(), IsEmpty());
}

// A check box is no push button: Enter on it is Ok.
TEST(EnterKeyInDialogs, OnAFocusedCheckBoxItIsTheMainButton) {
    const Editor editor(StoreMacroFile(L"Daily"));
    const Window dialog = kDialogs[1].open(editor);
    const Button box(dialog, L"Ask before run");
    box.Click();
    EnterOn(dialog, box);
    ExpectClosedWithoutAWord(dialog);
    editor.CatchUp();
    EXPECT_TRUE(kDialogs[1].isStored());
}

TEST(EnterKeyInWizards, OnTheFinishPageAFocusedBackOrCancelIsPressed) {
    const Editor editor;
    const Wizard wizard(editor, L"Screen Capture");
    wizard.NameMacro(L"Shot");
    CaptureTo(wizard, L"shot.jpg");
    ASSERT_EQ(wizard.State(), L"Overview Back Finish");

    EnterOn(wizard, Button(wizard, L"Back"));
    EXPECT_EQ(wizard.State(), L"Step 3 Back Next");
    wizard.Click(L"Next");
    EnterOn(wizard, Button(wizard, L"Cancel"));
    ExpectClosedWithoutAWord(wizard);
    EXPECT_FALSE(StoredMacro(L"Shot").Exists());
}

}  // namespace
}  // namespace orvelta::test
