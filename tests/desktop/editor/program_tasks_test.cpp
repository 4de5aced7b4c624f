#include <ranges>

#include "common/store/ftp_profile.h"
#include "common/system/files.h"
#include "tests/desktop/editor/task_editing.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Template = TaskEditing;

TEST_F(Template, AddStaysOpenWithFreshInputsAndEscapeKeepsWhatWasAdded) {
    OpenToAdd(L"Start DOS application");
    EXPECT_THAT(ButtonCaptions(dialog), ElementsAre(L"Open", L"Add", L"Add and Close", L"Cancel", L"Help"));
    Photograph(L"console-add");
    ExpectRefusal(L"Add", L"Please, select a DOS application!");

    Box(L"1.").SetText(L"a.exe");
    Box(L"2.").SetText(L"/all");
    Choices(L"3.").Choose(L"Hide");
    Box(L"4.", 0).SetText(L"24");
    Box(L"4.", 2).SetText(L"a1b2");
    Click(L"Add");
    EXPECT_THAT(editor->Tasks(), ElementsAre(L"Execute: a.exe /all"));
    Box(L"1.").SetText(L"b.exe");
    Click(L"Add");
    Box(L"1.").SetText(L"never.exe");
    Press(VK_ESCAPE);
    dialog.WaitUntilGone();
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=DOS|a.exe|/all|-|Hide|23:00:12|-|-",
                                      L"Apps2=DOS|b.exe||-|Normal|00:00:00|-|-"));
}

TEST_F(Template, ANewItemFollowsTheHighestNumberHoweverLarge) {
    Start({EndItem(L"first")});
    const StoredMacro macro(L"Daily");
    const std::wstring highest = L"Apps4611686018427387905";
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, Concat(kMacrosKey, L"\\Daily\\Module"), highest, L"End"));
    MacroItem item = EndItem(L"highest");
    item.id = highest;
    ASSERT_TRUE(macro.OverwriteItem(item));
    ASSERT_TRUE(macro.Write(MacroValue::AppsCounter, L"4611686018427387904"));

    OpenToAdd(L"Start DOS application");
    Box(L"1.").SetText(L"new.exe");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(editor->Tasks(), ElementsAre(L"End: first", L"End: highest", L"Execute: new.exe "));
    EXPECT_THAT(Stored().back(), testing::StartsWith(L"Apps4611686018427387906=DOS|new.exe"));
    EXPECT_EQ(macro.Read(MacroValue::AppsCounter), L"4611686018427387906");
}

TEST_F(Template, EnterSavesInPlaceAndKeepsTheSkipMark) {
    Start({ItemOf(L"DOS|a.exe||-|Show|90|-|-|Skip"), EndItem(L"last")});
    OpenToEdit(0, L"Start DOS application");
    EXPECT_THAT(ButtonCaptions(dialog), ElementsAre(L"Open", L"Save", L"Cancel", L"Help"));
    Photograph(L"console-edit");
    Box(L"2.").SetText(L"/new");
    Press(VK_RETURN);
    dialog.WaitUntilGone();
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=DOS|a.exe|/new|-|Show|00:01:30|-|-|Skip", HasSubstr(L"last")));
}

// Another editor window on the same macro removes the edited item, or gives its id to another by saving
// moves.
TEST_F(Template, SaveTakesNothingAfterAnotherWindowHasChangedTheItem) {
    const std::vector<MacroItem> items{ItemOf(L"DOS|a.exe||-|Show|00:00:00|-|-"), EndItem(L"b")};
    const std::function<bool(const StoredMacro&)> changes[] = {
        [](const StoredMacro& macro) { return macro.RemoveItem(L"Apps1"); },
        [&](const StoredMacro& macro) {
            return macro.ReplaceItems(std::vector{items[1], items[0]}, 1);
        },
    };
    for (const auto& change : changes) {
        Start(items);
        OpenToEdit(0, L"Start DOS application");
        ASSERT_TRUE(change(StoredMacro(L"Daily")));
        const TextList changed = Stored();
        Box(L"2.").SetText(L"/new");
        Click(L"Save");
        EXPECT_THAT(AnswerMessage(), HasSubstr(L"changed in another window"));
        EXPECT_EQ(Stored(), changed);
        EXPECT_EQ(Box(L"2.").Text(), L"/new");
        ClickToClose(L"Cancel");
    }
}

TEST_F(Template, ARefusedWriteIsToldAndTheInputsStay) {
    MakeVolatileMacroKey(L"Daily");
    OpenToAdd(L"Start DOS application");
    Box(L"1.").SetText(L"a.exe");
    Click(L"Add and Close");
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"could not be saved"));
    EXPECT_EQ(Box(L"1.").Text(), L"a.exe");
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Template, APathLongerThanWindowsTakesIsRefusedWithTheLimit) {
    const std::wstring longest = LR"(C:\)" + std::wstring(256, L'x');
    const struct {
        const wchar_t* editor;
        const wchar_t* box;
    } cases[] = {{L"Start application or file", L"1."},
                 {L"Start application or file", L"2."},
                 {L"Main application", L"1."},
                 {L"Start DOS application", L"1."}};
    size_t added = 0;
    for (const auto& [caption, box] : cases) {
        SCOPED_TRACE(Concat(caption, L' ', box));
        OpenToAdd(caption);
        Box(L"1.").SetText(L"a.exe");
        Box(box).SetText(longest + L'x');
        Click(L"Add");
        const MessageDialog refusal;
        Screenshot(L"task-path-too-long", refusal);
        EXPECT_EQ(
            refusal.Message(),
            L"This path is too long: Windows allows at most 259 characters. Please, choose a shorter one!");
        refusal.Answer(IDOK);
        EXPECT_EQ(Stored().size(), added);
        Box(box).SetText(longest);
        ClickToClose(L"Add and Close");
        ASSERT_EQ(Stored().size(), ++added);
        EXPECT_THAT(Stored().back(), HasSubstr(longest));
    }
}

constexpr wchar_t kPathTooLong[] =
    L"This path is too long: Windows allows at most 259 characters. Please, choose a shorter one!";
constexpr wchar_t kNewFolderTooLong[] =
    L"The new folder's path, its location and name together, is too long: Windows allows at most 247 "
    L"characters. Please, choose a shorter one!";

// A path of exactly this many characters, which need not exist.
std::wstring PathOf(size_t length, const std::wstring& ending = L"") {
    return LR"(C:\)" + std::wstring(length - 3 - ending.size(), L'x') + ending;
}

TEST_F(Template, ParametersAreHeldToWhatTheRunnerHandsOver) {
    OpenToAdd(L"Start application or file");
    Box(L"1.").SetText(LR"(C:\a.exe)");
    Box(L"3.").SetText(std::wstring(2'100, L'p'));
    Click(L"Add");
    const MessageDialog refusal;
    Screenshot(L"task-parameters-too-long", refusal);
    EXPECT_EQ(refusal.Message(),
              L"The file and its parameters are too long together: Windows allows at most 2083 characters. "
              L"Please, choose shorter ones!");
    refusal.Answer(IDOK);
    EXPECT_THAT(Stored(), IsEmpty());
    // A waited program is created as a process, which takes far longer parameters.
    Button(dialog, L"Wait").Click();
    Click(L"Add");
    Box(L"1.").SetText(LR"(C:\a.exe)");
    Box(L"3.").SetText(std::wstring(1'900, L'p'));
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(), ElementsAre(HasSubstr(std::wstring(2'100, L'p') + L"|C:\\|Normal|00:00:00|Yes|"),
                                      HasSubstr(std::wstring(1'900, L'p') + L"||Normal|00:00:00|No|")));
}

TEST_F(Template, ANewFolderIsHeldToTheLimitWithItsLocation) {
    OpenToAdd(L"Explorer");
    Choices(L"1.").Choose(L"New Folder");
    const struct {
        std::wstring location, name;
    } cases[] = {{PathOf(250), std::wstring(20, L'n')}, {PathOf(259), L"n"}, {PathOf(245), L"nn"}};
    for (const auto& [location, name] : cases) {
        Box(L"3.").SetText(location);
        Box(L"4.").SetText(name);
        Click(L"Add");
        const MessageDialog refusal;
        Screenshot(L"task-new-folder-too-long", refusal);
        EXPECT_EQ(refusal.Message(), kNewFolderTooLong);
        refusal.Answer(IDOK);
    }
    EXPECT_THAT(Stored(), IsEmpty());
    Box(L"3.").SetText(PathOf(245));
    Box(L"4.").SetText(L"n");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(), ElementsAre(L"Apps1=Explorer|n|New Folder|" + PathOf(245) + L"|-|00:00:00|-|-"));
}

// What each editor shows of a stored item, Save refuses as the runner would.
TEST_F(Template, EveryEditorRefusesAPathThatWindowsWouldNotTake) {
    ASSERT_TRUE(WriteFtpProfile({.name = L"Site"}));
    const std::wstring picture =
        WriteScratchFile(std::wstring(240, L'w') + L".jpg",
                         ReadFileBytes(SourceFile(L"tests/common/system/pictures/baseline.jpg")).value());
    ASSERT_GT(picture.size(), 259U);
    const std::wstring tooLong = PathOf(260);
    const std::wstring parameters(32'767, L'p');
    const struct {
        const wchar_t* caption;
        std::wstring line;
        std::wstring refusal;
    } cases[] = {
        {L"Main application", LR"(Main|C:\a.exe|)" + parameters + LR"(|C:\|Normal|00:00:00|Main|-)",
         L"The program and its parameters are too long together: Windows allows at most 32766 characters. "
         L"Please, choose shorter ones!"},
        {L"Start DOS application", LR"(DOS|C:\a.exe|)" + parameters + L"|-|Normal|00:00:00|-|-",
         L"The program and its parameters are too long together: Windows allows at most 32766 characters. "
         L"Please, choose shorter ones!"},
        {L"Watch", L"Watch|" + tooLong + LR"(|Content changes...|C:\a.exe|-|00:00:00|No|-)", kPathTooLong},
        {L"Watch", L"Watch|a.exe|If it starts...|" + tooLong + L"|-|00:00:01|No|-", kPathTooLong},
        {L"Explorer",
         L"Explorer|" + std::wstring(20, L'n') + L"|New Folder|" + PathOf(250) + L"|-|00:00:00|-|-",
         kNewFolderTooLong},
        {L"Explorer",
         L"Explorer|" + PathOf(250, L"\\a.txt") + L"|Rename File|" + std::wstring(16, L'b') +
             L".txt|-|00:00:00|-|-",
         kPathTooLong},
        {L"Explorer", L"Explorer|" + tooLong + L"|FTP - Upload|pub/a.txt|-|00:00:00|-|Site", kPathTooLong},
        {L"More settings", L"Command|Screen capture|Screen|" + tooLong + L".jpg|85|00:00:00|-|Yes",
         kPathTooLong},
        {L"More settings",
         L"Command|Screen capture|Screen|" + PathOf(257, L".jpg") + L"|85|00:00:00|-|Make Unique",
         L"This path leaves no room for a unique name such as shot(1).jpg, which a capture takes when the file "
         L"exists: Windows allows at most 259 characters. Please, choose a shorter one!"},
        {L"More settings", L"Command|Change wallpaper|Wallpaper|" + picture + L"|Stretch|00:00:00|-|-",
         kPathTooLong},
        {L"More settings", L"Cycle|Cycle wallpapers|Sort|" + tooLong + L"|Auto|00:05:00|Yes|No Balloon",
         kPathTooLong},
    };
    StartWith(std::views::transform(cases, [](const auto& row) { return std::pair(row.caption, row.line); }));
    for (size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(Concat(cases[row].caption, L' ', cases[row].line.substr(0, 60)));
        OpenToEdit(row, cases[row].caption);
        Click(L"Save");
        const MessageDialog refusal;
        Screenshot(L"task-path-too-long-" + std::to_wstring(row), refusal);
        EXPECT_EQ(refusal.Message(), cases[row].refusal);
        refusal.Answer(IDOK);
        ClickToClose(L"Cancel");
    }
    EXPECT_EQ(Stored().size(), std::size(cases));
}

using StartEditor = TaskEditing;

TEST_F(StartEditor, WaitingLocksTheFolderAndRefusesShortcuts) {
    const std::wstring program = WriteScratchFile(L"Tools\\app.exe");
    const std::wstring tools = ScratchPath(L"Tools\\");
    OpenToAdd(L"Start application or file");
    ExpectRefusal(L"Add", L"Please, select an application or file!");

    Box(L"1.").SetText(L"C:\\app.lnk");
    Click(L"Wait");
    EXPECT_EQ(AnswerMessage(), L"A Wait item can't be a shorcut. Open the program's executable.");
    EXPECT_EVENTUALLY(Button(dialog, L"Wait").IsChecked(), false);
    EXPECT_EQ(Box(L"1.").Text(), L"");

    Click(L"Open");
    FileDialog().Choose(program);
    EXPECT_EVENTUALLY(Box(L"2.").Text(), tools);
    Box(L"2.").SetText(L"C:\\Elsewhere");
    Click(L"Wait");
    EXPECT_FALSE(Box(L"2.").IsEnabled());
    Photograph(L"start-add");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(),
                ElementsAre(Concat(L"Apps1=Start|", program, L"||", tools, L"|Normal|00:00:00|Yes|-")));

    OpenToEdit(0, L"Start application or file");
    EXPECT_TRUE(HasLabel(dialog, L"After editing, press Save button."));
    Photograph(L"start-edit");
    Click(L"Wait");
    Click(L"Start in");
    FolderDialog().Choose(L"C:\\windows");
    EXPECT_EVENTUALLY(Box(L"2.").Text(), L"C:\\windows");
    Choices(L"5.").Choose(L"Maximized");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(),
                ElementsAre(Concat(L"Apps1=Start|", program, L"||C:\\windows|Maximized|00:00:00|No|-")));
}

TEST_F(StartEditor, AFileWithoutAnExtensionStartsInItsFolder) {
    OpenToAdd(L"Start application or file");
    Click(L"Open");
    FileDialog().Choose(WriteScratchFile(L"README"));
    EXPECT_EVENTUALLY(Box(L"2.").Text(), ScratchFolder());
}

using MainApplicationEditor = TaskEditing;

TEST_F(MainApplicationEditor, KeepsTheChosenFolderAndRefusesShortcuts) {
    const std::wstring program = WriteScratchFile(L"game.exe");
    OpenToAdd(L"Main application");
    Box(L"1.").SetText(L"C:\\game.lnk");
    EXPECT_EQ(AnswerMessage(), L"A Main Application can't be a shorcut. Open the program's executable.");
    ExpectRefusal(L"Add", L"Please, select the Main Application!");
    Click(L"Open");
    FileDialog().Choose(program);
    Photograph(L"main-add");
    ClickToClose(L"Add and Close");

    OpenToEdit(0, L"Main application");
    Box(L"2.").SetText(L"-fast");
    Photograph(L"main-edit");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(), ElementsAre(Concat(L"Apps1=Main|", program, L"|-fast|", ScratchFolder(),
                                             L"|Normal|00:00:00|Main|-")));
}

using WatchEditor = TaskEditing;

TEST_F(WatchEditor, AProgramHasAnIntervalAndAFolderHasNone) {
    OpenToAdd(L"Watch");
    Photograph(L"watch-add");
    ExpectRefusal(L"Add", L"Please, select an application to watch (step 2)!");
    Click(L"Open", 0);
    FileDialog().Choose(WriteScratchFile(L"mail.exe"));
    Click(L"Open", 1);
    FileDialog().Choose(WriteScratchFile(L"link.lnk"));
    EXPECT_EQ(AnswerMessage(), L"Please, do not open a link, open its executable (.exe)!");
    Box(L"3.").SetText(L"C:\\b.ovx");
    Box(L"5.", 1).SetText(L"5");
    Box(L"5.", 2).SetText(L"0");
    Click(L"application ends");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(Stored(),
                ElementsAre(L"Apps1=Watch|mail.exe|If it ends...|C:\\b.ovx|Show Balloon|00:05:01|No|-"));

    OpenToEdit(0, L"Watch");
    EXPECT_TRUE(Button(dialog, L"application ends").IsChecked());
    Click(L"folder content changes");
    EXPECT_FALSE(HasLabel(dialog, L"5."));
    Box(L"2.").SetText(L"C:\\In");
    Click(L"Keep watching");
    Photograph(L"watch-edit");
    ClickToClose(L"Save");
    EXPECT_THAT(Stored(),
                ElementsAre(L"Apps1=Watch|C:\\In|Content changes...|C:\\b.ovx|Show Balloon|00:00:00|Yes|-"));
}

using BuiltInDialogs = TaskEditing;

TEST_F(BuiltInDialogs, AMacroRunsWithItsEffects) {
    const Probe notes(L"notes.exe", {.title = L"My notes"});
    OpenToAdd(L"Start application or file");
    Box(L"1.").SetText(notes.Path());
    Box(L"3.").SetText(L"/new");
    ClickToClose(L"Add and Close");

    // Holds the run until the program's window is there.
    OpenToAdd(L"More settings");
    Choices(L"1.").Choose(L"Alert");
    Choices(L"3.").Choose(L"Reminder");
    Box(L"4.").SetText(L"Ready?");
    ClickToClose(L"Add and Close");

    OpenToAdd(L"Activate window");
    Click(L"Part of title");
    Box(L"2.").SetText(L"my NOTES");
    ClickToClose(L"Add and Close");

    OpenToAdd(L"Keystroke");
    Click(L"Text");
    Box(L"2.").SetText(L"caf\u00E9{BS}e");
    ClickToClose(L"Add and Close");

    OpenToAdd(L"Explorer");
    Choices(L"1.").Choose(L"New Folder");
    Box(L"3.").SetText(ScratchFolder());
    Box(L"4.").SetText(L"Done");
    ClickToClose(L"Add and Close");

    const Program runner(Installed(L"ovplay.exe"), Quoted(MacroFilePath(L"Daily")));
    WaitForWindow(L"My notes");
    EXPECT_EQ(AnswerMessage(), L"Ready?");
    EXPECT_EQ(runner.WaitForExit(), 0u);
    EXPECT_EQ(notes.WaitForStart().arguments, L"/new");
    EXPECT_EVENTUALLY(notes.Text(), L"cafe");
    EXPECT_TRUE(FolderExists(ScratchPath(L"Done")));
}

}  // namespace
}  // namespace orvelta::test
