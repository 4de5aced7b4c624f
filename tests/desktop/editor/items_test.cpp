#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "common/store/settings.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// The rows a, b and c, after an item that has no row.
std::wstring StoreThreeRows() {
    return StoreMacroFile(
        L"Daily", {{.module = L"Future", .file = L"hidden"}, EndItem(L"a"), EndItem(L"b"), EndItem(L"c")});
}

// The File of each stored item, with "-" in front when it is passed over.
TextList Stored() {
    TextList files;
    for (const MacroItem& item : StoredMacro(L"Daily").ReadItems()) {
        files.push_back(item.skip ? L'-' + item.file : item.file);
    }
    return files;
}

TEST(EditorItems, EveryKindHasItsRow) {
    const Editor editor(StoreMacroFile(
        L"Morning", {
                        {{}, L"Start", LR"(C:\Tools\mail.exe)", L"/inbox", L"-", L"Maximized", L"75", L"Yes"},
                        {{}, L"Main", LR"(C:\Games\chess.exe)", L"-", L"-", L"Normal"},
                        {{}, L"DOS", LR"(C:\Tools\sync.exe)", L"-", L"-", L"Hide"},
                        EndItem(L"chat.exe"),
                        {{}, L"Unload", L"Notes", L"Quit"},
                        {{}, L"Active", L"Inbox", L"Active Window", L"Part of title"},
                        {.module = L"Service", .file = L"Spooler", .command = L"Stop", .skip = true},
                        {{}, L"Explorer", L"Reports", L"New Folder", LR"(C:\Work)"},
                        {{}, L"Explorer", L"an old item", L"Copy"},
                        {{}, L"Keystroke", L"Shortkey", L"Ctrl+S", L"^s"},
                        {{}, L"Mouse Event", L"Mouse Action", L"Click", L"10, 20"},
                        {{}, L"Watch", L"a.exe", L"If it ends...", LR"(C:\b.exe)"},
                        {{}, L"Command", L"Shutdown", L"Default"},
                        {{}, L"Cycle", L"Cycle wallpapers", L"Random", LR"(C:\Pictures)"},
                    }));
    const ListView list = editor.List();
    EXPECT_THAT(list.Headings(), ElementsAre(L"Item", L"Task", L"Delay", L"Show", L"Misc"));
    EXPECT_THAT(list.Row(0),
                ElementsAre(L"Start", L"Run: mail.exe /inbox", L"00:01:15", L"Maximized", L"Wait"));
    EXPECT_THAT(list.Column(), ElementsAre(L"Start", L"Main", L"DOS", L"End", L"Unload", L"Activate",
                                           L"Service", L"Explorer: New Folder", L"Keystroke", L"Mouse Action",
                                           L"Watch", L"More: Shutdown", L"More: Cycle wallpapers"));
    EXPECT_FALSE(list.Ticks().at(6));
    EXPECT_EQ(StatusBar(editor).Parts().at(0), L"Total of items: 13");
    EXPECT_THAT(editor.Details(),
                ElementsAre(L"Morning.ovx", L"Favorite: no", L"Hot key: none", L"Scheduled: No"));
    list.ClickRow(2);
    Screenshot(L"main_window", editor);
}

TEST(EditorItems, TicksChangeByMouseAndKeyboardAndAreStoredOrDropped) {
    const Editor editor(StoreThreeRows());
    const ListView list = editor.List();
    list.ClickTick(0);
    list.ClickRow(1);
    Press(VK_DOWN);
    Press(VK_SPACE);
    EXPECT_EVENTUALLY(list.Ticks(), ElementsAre(false, true, false));
    EXPECT_EQ(StatusBar(editor).Parts().at(1), L"After check or uncheck an item press Save button!");
    EXPECT_THAT(Stored(), ElementsAre(L"hidden", L"a", L"b", L"c"));

    ToolBar(editor).Click(L"Save");
    EXPECT_EVENTUALLY(Stored(), ElementsAre(L"hidden", L"-a", L"b", L"-c"));

    list.ClickRow(0, Mouse::Right);
    PopupMenu().Choose(L"Invert");
    EXPECT_EVENTUALLY(list.Ticks(), ElementsAre(true, false, true));
    editor.Command({L"Edit", L"Cancel"});
    EXPECT_THAT(list.Ticks(), ElementsAre(false, true, false));

    // Any command on the macro as a whole stores them too.
    editor.Command({L"Edit", L"Check All"});
    editor.Exit();
    EXPECT_THAT(Stored(), ElementsAre(L"hidden", L"a", L"b", L"c"));
}

TEST(EditorItems, MovesBlockOtherChangesUntilTheyAreSavedOrCancelled) {
    const Editor editor(StoreThreeRows());
    const ListView list = editor.List();
    list.Select(0);
    editor.Command({L"Edit", L"Move Down"});
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: b", L"End: a", L"End: c"));
    EXPECT_THAT(list.Ticks(), Each(true));

    editor.ClickLink(L"Keystroke");
    EXPECT_EQ(AnswerMessage(), L"You have moved an item. Press Save or Cancel before Add an item!");
    for (const wchar_t* command : {L"Edit", L"Remove"}) {
        editor.Command({L"Edit", command});
        EXPECT_EQ(AnswerMessage(), L"You have moved an item. Save or Cancel before remove an item!");
    }
    editor.Command({L"Edit", L"Cancel"});
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: a", L"End: b", L"End: c"));
    EXPECT_EQ(StatusBar(editor).Parts().at(1), L"");

    list.SetTicked(1, false);
    list.ClickRow(2);
    ToolBar(editor).Click(L"Move Up");
    EXPECT_EVENTUALLY(list.SelectedRow(), 1U);
    editor.Command({L"Edit", L"Move Up"});
    Press(Ctrl + 'S');
    EXPECT_EVENTUALLY(Stored(), ElementsAre(L"hidden", L"c", L"a", L"-b"));
    EXPECT_EVENTUALLY(ToolBar(editor).Find(L"Save").enabled, false);
}

TEST(EditorItems, RemoveTakesTheRowChosenByKeyboardAndKeepsUnsavedTicks) {
    const Editor editor(StoreThreeRows());
    editor.Command({L"Edit", L"Remove"});
    EXPECT_EQ(AnswerMessage(), L"Select an item to remove!");
    EXPECT_FALSE(ToolBar(editor).Find(L"Remove").enabled);

    editor.List().ClickTick(0);
    Press(VK_DOWN);
    EXPECT_EVENTUALLY(editor.List().SelectedRow(), 1U);
    ToolBar(editor).Click(L"Remove");
    EXPECT_EVENTUALLY(editor.Tasks(), ElementsAre(L"End: a", L"End: c"));
    EXPECT_THAT(Stored(), ElementsAre(L"hidden", L"-a", L"c"));
    EXPECT_FALSE(ToolBar(editor).Find(L"Remove").enabled);
}

TEST(EditorItems, TheMenuKeyOpensTheRowMenuAtTheSelectedRow) {
    const Editor editor(StoreThreeRows());
    const ListView list = editor.List();
    list.ClickRow(2);
    MoveMouseTo({5, 5});
    Press(Shift + VK_F10);
    const PopupMenu menu;
    const RECT bounds = list.Bounds();
    const RECT first = menu.Entry(L"Check All").bounds;
    EXPECT_TRUE(PtInRect(&bounds, {first.left, first.top}));
    Screenshot(L"row_menu_from_keyboard");
    menu.Choose(L"Remove");
    EXPECT_EVENTUALLY(editor.Tasks(), ElementsAre(L"End: a", L"End: b"));
}

TEST(EditorItems, RemoveTakesNothingAfterAnotherWindowHasReorderedTheItems) {
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a"), EndItem(L"b")}));
    const std::vector<MacroItem> reordered{EndItem(L"b"), EndItem(L"a")};
    ASSERT_TRUE(StoredMacro(L"Daily").ReplaceItems(reordered, 1));
    editor.List().Select(0);
    editor.Command({L"Edit", L"Remove"});
    EXPECT_THAT(AnswerMessage(), testing::HasSubstr(L"changed in another window"));
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: b", L"End: a"));
}

TEST(EditorItems, ADoubleClickEditsTheRowsOwnItem) {
    const auto start = [](const wchar_t* file) { return MacroItem{{}, L"Start", file, L"", L"", L"Normal"}; };
    const Editor editor(StoreMacroFile(
        L"Daily", {{.module = L"Future", .file = L"hidden"}, start(L"a.exe"), start(L"b.exe")}));
    editor.List().ClickRow(1, Mouse::Double);
    const Window dialog = WaitForWindow(L"Start application or file");
    EXPECT_EQ(TextBox(dialog).Text(), L"b.exe");
    TextBox(dialog).SetText(L"c.exe");
    Button(dialog, L"Save").Click();
    EXPECT_EVENTUALLY(editor.Tasks().at(1), testing::StartsWith(L"Run: c.exe"));
    EXPECT_THAT(Stored(), ElementsAre(L"hidden", L"a.exe", L"c.exe"));
}

TEST(EditorItems, ALongMacroCanBeWorkedToItsEndAndMakesWayForAShortOne) {
    std::vector<MacroItem> items(500, EndItem(L"early"));
    items.back() = EndItem(L"last");
    StoreMacroFile(L"Daily", items);
    StoreMacroFile(L"Short", {EndItem(L"only")});
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {L"Daily", L"Short"}));
    const Editor editor;
    const ListView list = editor.List();
    list.ClickTick(499);
    editor.Command({L"Edit", L"Save"});
    EXPECT_EQ(Stored().back(), L"-last");

    editor.Tabs().ClickTab(L"Short.ovx");
    EXPECT_EVENTUALLY(list.RowCount(), 1U);
    EXPECT_EQ(list.Send(LVM_GETTOPINDEX), 0);
    EXPECT_EQ(list.SelectedRow(), std::nullopt);
}

TEST(EditorItems, TheHeadersMenuHidesAndRestoresColumns) {
    const Editor editor(StoreThreeRows());
    const ListView list = editor.List();
    for (const bool shown : {true, false}) {
        list.RealClick({30, 8}, Mouse::Right);
        const PopupMenu menu;
        EXPECT_EQ(menu.Entry(L"Task").checked, shown);
        menu.Choose(L"Task");
        EXPECT_EVENTUALLY(list.Send(LVM_GETCOLUMNWIDTH, 1), shown ? 0 : 227);
    }
}

}  // namespace
}  // namespace orvelta::test
