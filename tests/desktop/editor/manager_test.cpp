#include <gmock/gmock.h>

#include "common/store/favorites.h"
#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/path_aliases.h"

namespace orvelta::test {
namespace {

using namespace testing;

Window OpenManager(const Editor& editor) {
    editor.Command({L"Tools", L"Manager"});
    return WaitForWindow(L"Macro Manager");
}

// Clicks the button for the named macro, and gives the answer to its question.
std::wstring Ask(const Window& manager, const wchar_t* button, const wchar_t* name, int answer) {
    const ListView list(manager);
    list.Select(list.RowOf(name));
    Button(manager, button).Click();
    return AnswerMessage(answer);
}

TEST(EditorManager, OpensTheSelectedMacroInPlaceOfTheScratchMacro) {
    StoreMacroFile(L"Backup photos");
    StoreMacroFile(L"Daily", {EndItem(L"a")});
    const Editor editor;
    const Window manager = OpenManager(editor);
    const ListView list(manager);
    EXPECT_THAT(list.Rows(), ElementsAre(TextList{L"Backup photos", MacroFilePath(L"Backup photos")},
                                         TextList{L"Daily", MacroFilePath(L"Daily")}));
    EXPECT_THAT(LabelTexts(manager), IsSupersetOf({L"Valid macros", L"Total of valid macros: 2"}));
    EXPECT_FALSE(Button(manager, L"Repair").IsEnabled());
    Button(manager, L"Open").Click();
    EXPECT_EQ(AnswerMessage(), L"Select an item to open!");

    list.ClickRow(0);
    Press(VK_DOWN);
    EXPECT_EVENTUALLY(list.SelectedRow(), Optional(1U));
    Screenshot(L"manager", manager);
    Button(manager, L"Open").Click();
    manager.WaitUntilGone();
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Daily.ovx"));
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: a"));
}

TEST(EditorManager, OpensNoMacroThatAnotherWindowDeletedMeanwhile) {
    StoreMacroFile(L"Daily");
    const Editor editor(StoreMacroFile(L"Other"));
    const Window manager = OpenManager(editor);
    ASSERT_TRUE(StoredMacro(L"Daily").Erase());
    ListView(manager).Select(ListView(manager).RowOf(L"Daily"));
    Button(manager, L"Open").Click();
    EXPECT_EQ(AnswerMessage(), L"\"Daily.ovx\" was not found!");
    EXPECT_EVENTUALLY(ListView(manager).Column(), ElementsAre(L"Other"));
    EXPECT_FALSE(StoredMacro(L"Daily").Exists());
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Other.ovx"));
}

TEST(EditorManager, RepairsAMacroWhoseFolderIsGoneButNotOneWithoutAPath) {
    const std::wstring lost = ScratchPath(L"gone\\deeper\\Lost.ovx");
    ASSERT_TRUE(StoredMacro(L"Lost").Write(MacroValue::Path, lost) &&
                StoredMacro(L"Pathless").AddItem(EndItem(L"a")));
    const Editor editor;
    const Window manager = OpenManager(editor);
    Button(manager, L"Show invalid macros").Click();
    EXPECT_THAT(ListView(manager).Rows(), ElementsAre(TextList{L"Lost", lost}, TextList{L"Pathless", L""}));
    EXPECT_FALSE(Button(manager, L"Open").IsEnabled());
    Screenshot(L"manager-invalid", manager);

    Ask(manager, L"Repair", L"Pathless", IDYES);
    EXPECT_EQ(AnswerMessage(), L"Pathless.ovx cannot be repaired. It has no path.");
    EXPECT_EQ(Ask(manager, L"Repair", L"Lost", IDYES), L"Repair Lost.ovx?");
    EXPECT_EQ(AnswerMessage(), L"Lost repaired!");
    EXPECT_EQ(GetFile(lost), L"Lost");
    EXPECT_EVENTUALLY(LabelTexts(manager), Contains(L"Total of invalid macros: 1"));

    Button(manager, L"Show valid macros").Click();
    EXPECT_THAT(ListView(manager).Column(), ElementsAre(L"Lost"));
}

// Before Windows 11 a device name opens the device, whatever extension follows it. A mapped network drive is
// the user's own.
TEST(EditorManager, ADeviceIsNoMacroFileButAMappedDriveTakesOne) {
    const DriveLetter mapped(L'R', ScratchFolder(), DriveLetter::Kind::Remote);
    const std::wstring lost = mapped.Root() + LR"(gone\Lost.ovx)";
    ASSERT_TRUE(StoredMacro(L"Lost").Write(MacroValue::Path, lost));
    WriteScratchFile(L"x\\notes.txt");
    TextList names;
    for (const wchar_t* device : {L"NUL.ovx", L"CON.ovx", L"COM1.ovx", L"LPT1.ovx", L"AUX.txt", L"NUL .ovx",
                                  L"nul.ovx.", L"Com1 .OVX"}) {
        names.push_back(Concat(L"Device ", std::to_wstring(names.size() + 1)));
        ASSERT_TRUE(StoredMacro(names.back()).Write(MacroValue::Path, ScratchPath(Concat(L"x\\", device))));
    }
    names.push_back(L"Lost");
    const Editor editor;
    const Window manager = OpenManager(editor);
    EXPECT_THAT(ListView(manager).Rows(), IsEmpty());
    Button(manager, L"Show invalid macros").Click();
    EXPECT_EVENTUALLY(ListView(manager).Column(), ElementsAreArray(names));
    Screenshot(L"manager-devices", manager);

    Ask(manager, L"Repair", L"Device 1", IDYES);
    EXPECT_EQ(AnswerMessage(),
              Concat(L"Device 1.ovx cannot be repaired. ", Quoted(ScratchPath(L"x\\NUL.ovx")),
                     L" is not the full path of a macro file."));
    EXPECT_EQ(Ask(manager, L"Repair", L"Lost", IDYES), L"Repair Lost.ovx?");
    EXPECT_EQ(AnswerMessage(), L"Lost repaired!");
    EXPECT_EQ(GetFile(ScratchPath(LR"(gone\Lost.ovx)")), L"Lost");
    Button(manager, L"Show valid macros").Click();
    EXPECT_EVENTUALLY(ListView(manager).Column(), ElementsAre(L"Lost"));
}

TEST(EditorManager, DeleteRemovesAllThatRefersToTheMacro) {
    const StoredMacro macro(L"Daily");
    const std::wstring file = StoreMacroFile(L"Daily", {EndItem(L"a")});
    ASSERT_TRUE(AddFavorite(L"Daily", L"Ctrl+F1"));
    ASSERT_TRUE(macro.WriteFlag(MacroValue::Start, true) && WriteMacroLogonValue(L"Daily", file));
    ASSERT_TRUE(macro.Write(MacroValue::Scheduled, L"Yes") &&
                WriteFileBytes(GetJobFilePath(L"Daily"), "job") &&
                WriteMachineCopy(L"Daily", CopyOccasion::Refresh));
    const Editor editor(file);
    const Window manager = OpenManager(editor);

    EXPECT_EQ(Ask(manager, L"Delete", L"Daily", IDNO), L"Permanently delete \"Daily.ovx\"?");
    Ask(manager, L"Delete", L"Daily", IDYES);
    EXPECT_EVENTUALLY(ListView(manager).RowCount(), 0U);
    Press(VK_ESCAPE);
    manager.WaitUntilGone();

    EXPECT_FALSE(macro.Exists() || StoredMacro(L"Daily", Hive::Machine).Exists());
    EXPECT_FALSE(FileExists(file) || FileExists(GetJobFilePath(L"Daily")));
    EXPECT_THAT(FolderEntries(ServerPath(L"XDG_DATA_HOME") + L"\\Trash\\files"), Contains(L"Daily.job"));
    EXPECT_THAT(EnumRegValues(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)"),
                IsEmpty());
    EXPECT_THAT(ReadNameList(NameList::Recent), IsEmpty());
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
    EXPECT_THAT(ReadMenu(editor, {L"Favorites"}).Captions(), Not(Contains(L"Daily.ovx")));
}

}  // namespace
}  // namespace orvelta::test
