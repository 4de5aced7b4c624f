#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include <set>

#include "common/store/favorites.h"
#include "common/store/settings.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

constexpr wchar_t kNotConfigured[] = L"The Macro was not configured!";

// Right of the last button.
POINT BareSpot(const ToolBar& bar) {
    const RECT bounds = bar.Bounds();
    return {bounds.right - 10, bounds.bottom - 6};
}

PopupMenu OpenCustomizeMenu(const Editor& editor, const TextList& path) {
    ClickAt(BareSpot(ToolBar(editor)), Mouse::Right);
    PopupMenu menu;
    for (const std::wstring& caption : path) {
        menu = menu.Open(caption);
    }
    return menu;
}

TextList Checked(const MenuContents& menu) {
    TextList captions;
    for (const MenuEntry& entry : menu.entries) {
        if (entry.checked) {
            captions.push_back(entry.caption);
        }
    }
    return captions;
}

bool IsToolTipShown() {
    return std::ranges::any_of(TopLevelWindows(), [](const Window& window) {
        return window.IsVisible() && window.ClassName() == TOOLTIPS_CLASSW;
    });
}

TEST(EditorBars, AStyleShowsAtOnceAndAfterARestart) {
    {
        const Editor editor;
        // In the margin before the first button.
        const POINT spot = ToolBar(editor).ToScreen({1, 25});
        std::set<COLORREF> earlierFaces;
        Screenshot(L"main_style_Office XP", editor);
        for (const wchar_t* style : {L"Office 2003", L"Windows XP", L"Money"}) {
            const PopupMenu styles = OpenCustomizeMenu(editor, {L"Toolbar Style"});
            earlierFaces.insert(ScreenColorAt(spot));
            styles.Choose(style);
            EXPECT_EVENTUALLY(earlierFaces.contains(ScreenColorAt(spot)), testing::IsFalse());
            Screenshot(Concat(L"main_style_", style), editor);
        }
        editor.Exit();
    }
    EXPECT_EQ(ReadSetting(Setting::Style), L"2");

    const Editor editor;
    EXPECT_THAT(Checked(OpenCustomizeMenu(editor, {L"Toolbar Style"})), ElementsAre(L"Money"));
}

TEST(EditorBars, AHiddenButtonStaysHiddenAndKeepsItsMenuEntry) {
    {
        const Editor editor;
        EXPECT_THAT(ToolBar(editor).Captions(), SizeIs(18));
        OpenCustomizeMenu(editor, {L"Toolbar Buttons", L"Edit Buttons"}).Choose(L"Remove");
        EXPECT_EVENTUALLY(ToolBar(editor).Captions(), Not(Contains(L"Remove")));
        editor.Exit();
    }
    const Editor editor;
    const ToolBar bar(editor);
    EXPECT_THAT(bar.Captions(), testing::AllOf(SizeIs(17), Not(Contains(L"Remove"))));
    EXPECT_THAT(ReadMenu(editor, {L"Edit"}).Captions(), Contains(L"Remove"));

    const PopupMenu choices = OpenCustomizeMenu(editor, {L"Toolbar Buttons", L"Edit Buttons"});
    EXPECT_THAT(Checked(choices), ElementsAre(L"Add", L"Edit", L"Move Up", L"Move Down", L"Save", L"Cancel"));
    choices.Choose(L"Remove");
    EXPECT_EVENTUALLY(bar.Captions(), SizeIs(18));
    EXPECT_FALSE(bar.Find(L"Remove").enabled);
    EXPECT_TRUE(ReadHiddenToolBarButtons().none());
}

TEST(EditorBars, DropDownsShareTheirEntriesWithTheMenus) {
    StoreMacroFile(L"R&D");
    ASSERT_TRUE(AddFavorite(L"R&D", L"Ctrl+F1"));
    const Editor editor(StoreMacroFile(L"Daily"));
    const ToolBar bar(editor);

    bar.Click(L"Favorites");
    const PopupMenu favorites;
    EXPECT_THAT(favorites.Captions(),
                ElementsAre(L"Add to Favorites", L"Remove from Favorites", L"-", L"R&D.ovx"));
    Screenshot(L"menu_favorites");
    EXPECT_EQ(ReadMenu(editor, {L"Favorites"}).Captions(), favorites.Captions());
    favorites.Choose(L"R&D.ovx");
    EXPECT_EVENTUALLY(editor.Caption(), testing::EndsWith(L"R&D.ovx"));

    EXPECT_THAT(ReadMenu(editor, {L"File"}).Captions(),
                ElementsAre(L"New", L"Open", L"Save As...", L"Delete", L"-", L"Run", L"-", L"R&D.ovx",
                            L"Daily.ovx", L"-", L"Tray", L"Exit"));
    bar.ClickArrow(L"Open");
    const PopupMenu recent;
    EXPECT_THAT(recent.Captions(), ElementsAre(L"R&D.ovx", L"Daily.ovx"));
    recent.Choose(L"Daily.ovx");
    EXPECT_EVENTUALLY(editor.Caption(), testing::EndsWith(L"Daily.ovx"));
}

TEST(EditorBars, TheFaceOfRunIsACommandAndItsArrowIsNot) {
    const Editor editor;
    const ToolBar bar(editor);
    bar.Click(L"Run");
    EXPECT_EQ(AnswerMessage(), kNotConfigured);
    bar.ClickArrow(L"Run");
    const PopupMenu variants;
    EXPECT_THAT(variants.Captions(),
                ElementsAre(L"Run (default)", L"Run and Miniminize", L"Run and Tray", L"Run and Exit"));
    variants.Dismiss();
    EXPECT_EVENTUALLY(IsPopupMenuShown(), testing::IsFalse());

    Press(Alt + 'F');
    const RECT run = PopupMenu().Entry(L"Run").bounds;
    Screenshot(L"menu_file");
    ClickAt({run.right - 8, CentreOf(run).y});
    EXPECT_TRUE(StaysTrue([] { return !IsMessageShown(); }, std::chrono::milliseconds(500)));
    ClickAt(CentreOf(run));
    EXPECT_EQ(AnswerMessage(), kNotConfigured);
    EXPECT_FALSE(IsPopupMenuShown());
}

TEST(EditorBars, ShortcutsAndAccessLettersReachTheirCommands) {
    const Editor editor;
    EXPECT_EQ(ReadMenu(editor, {L"Help"}).Entry(L"About").shortcut, L"Ctrl+B");
    editor.Activate();

    // Neither may exit. Ctrl and Alt together are also AltGr, which types characters.
    Press(Ctrl + Alt + 'E');
    Press(Ctrl + Shift + 'E');
    Press(Ctrl + 'R');
    EXPECT_EQ(AnswerMessage(), kNotConfigured);

    editor.Activate();
    Press(Alt + 'H');
    std::ignore = PopupMenu();
    Press('A');
    const Window about = WaitForWindow(L"About");
    Press(Ctrl + 'E');
    Press(VK_ESCAPE);
    about.WaitUntilGone();
    editor.CatchUp();
    EXPECT_TRUE(editor.IsVisible());

    Press(Ctrl + 'E');
    editor.Process().WaitForExit();
}

TEST(EditorBars, CtrlSSavesChangesAndWithoutAnyAsksForAName) {
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
    editor.List().ClickTick(0);
    Press(Ctrl + 'S');
    EXPECT_EVENTUALLY(StoredMacro(L"Daily").ReadItems().at(0).skip, testing::IsTrue());
    editor.CatchUp();
    EXPECT_TRUE(editor.IsEnabled());

    Press(Ctrl + 'S');
    EXPECT_EQ(FileDialog().Caption(), L"Save Macro As...");
}

TEST(EditorBars, ButtonsLinksAndMenuEntriesHaveToolTips) {
    const Editor editor;
    const auto expectTipAt = [&](POINT at) {
        MoveMouseTo(CentreOf(editor.List().Bounds()));
        EXPECT_EVENTUALLY(IsToolTipShown(), testing::IsFalse());
        MoveMouseTo(at);
        EXPECT_EVENTUALLY(IsToolTipShown(), testing::IsTrue());
    };
    editor.Activate();
    const ToolBar bar(editor);
    expectTipAt(bar.ToScreen(CentreOf(bar.Find(L"Manager").bounds)));
    expectTipAt(CentreOf(Button(editor, L"Watch").Bounds()));
    Press(Alt + 'F');
    expectTipAt(CentreOf(PopupMenu().Entry(L"Open").bounds));
}

TEST(EditorBars, TheSidePanelNeverTakesTheFocus) {
    const Editor editor;
    editor.ClickLink(L"Run options");
    const Window options = WaitForWindow(L"Run options");
    Press(VK_ESCAPE);
    options.WaitUntilGone();
    EXPECT_EVENTUALLY(editor.List().HasFocus(), testing::IsTrue());

    for (int step = 0; step < 4; ++step) {
        Press(VK_TAB);
        editor.CatchUp();
        EXPECT_TRUE(editor.List().HasFocus() || editor.Tabs().HasFocus());
    }
}

}  // namespace
}  // namespace orvelta::test
