#include "editor/document/workspace.h"

#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using WorkspaceTest = DocumentTest;

TEST_F(WorkspaceTest, StartsWithAFreshScratchMacroWhenNoTabIsLeft) {
    ASSERT_TRUE(StoredMacro(kScratchMacro).WriteFlag(MacroValue::Alert, true));
    StoreMacros({L"Gone"});
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {L"Gone"}) && RemoveFile(PathOf(L"Gone")));
    workspace.Start({});

    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro));
    EXPECT_EQ(StoredMacro(kScratchMacro).Read(MacroValue::Alert), L"");
    EXPECT_EQ(GetFile(workspace.MacroPath()), kScratchMacro);
    EXPECT_THAT(workspace.RecentNames(), IsEmpty());
    EXPECT_THAT(user.heard, IsEmpty());
}

TEST_F(WorkspaceTest, KeepsAScratchMacroThatHadATabEvenWithoutItsFile) {
    AddEndItems(kScratchMacro, {L"kept"});
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {kScratchMacro}));
    workspace.Start({});
    EXPECT_EQ(workspace.Rows().Count(), 1U);
    EXPECT_EQ(GetFile(workspace.MacroPath()), kScratchMacro);
}

// As after an editor that was opened on a file and then ended by force.
TEST_F(WorkspaceTest, UnsavedItemsWhoseTabWasNotStoredGetItBack) {
    StoreMacros({L"A"});
    for (const TextList& stored : {TextList{}, TextList{L"A"}}) {
        AddEndItems(kScratchMacro, {L"kept"});
        ASSERT_TRUE(WriteNameList(NameList::Tabs, stored));
        editor::Workspace started(user, [](editor::Workspace::Change) {});
        started.Start({});

        TextList tabs = stored;
        tabs.push_back(kScratchMacro);
        EXPECT_THAT(started.Tabs().Names(), ElementsAreArray(tabs));
        EXPECT_THAT(ReadNameList(NameList::Tabs), ElementsAreArray(tabs));
        EXPECT_EQ(started.MacroName(), tabs.front());
        EXPECT_THAT(StoredItems(kScratchMacro), ElementsAre(L"Apps1 kept"));
        ASSERT_TRUE(StoredMacro(kScratchMacro).Erase());
    }
    EXPECT_THAT(user.heard, IsEmpty());
}

TEST_F(WorkspaceTest, ASecondEditorLeavesTheFirstOnesScratchItemsAlone) {
    StartWithScratchItems({L"mine"});
    editor::Workspace(user, [](editor::Workspace::Change) {}).Start({});
    EXPECT_THAT(StoredItems(kScratchMacro), ElementsAre(L"Apps1 mine"));
}

TEST_F(WorkspaceTest, ACommandLineOpensOnlyItsFileAndRecordsWhereThatLies) {
    StoreMacros({L"A", L"B"});
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {L"A"}));
    const std::wstring moved = WriteScratchFile(L"moved\\other name.ovx", " B ");
    workspace.Start(Quoted(moved));

    EXPECT_THAT(Tabs(), ElementsAre(L"B"));
    EXPECT_EQ(StoredMacro(L"B").Read(MacroValue::Path), moved);
}

TEST_F(WorkspaceTest, AnUnusableFileOpensNothingAndCostsANamesakeNothing) {
    StoreMacros({L"A"});
    ASSERT_TRUE(AddFavorite(L"A", L"Ctrl+F1"));
    workspace.Start(WriteScratchFile(L"elsewhere\\A.ovx", "..\\A"));

    EXPECT_THAT(user.heard, ElementsAre(LR"("A.ovx" was not found!)"));
    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro));
    EXPECT_EQ(workspace.Favorites().size(), 1U);
}

TEST_F(WorkspaceTest, TheRecentListHoldsTheTenNewestNamesOnce) {
    workspace.Start({});
    for (const std::wstring& name : Split(L"A B C D E F G H I J K e", L" ")) {
        workspace.HandOverMacro(name, PathOf(name));
    }
    EXPECT_EQ(Join(ReadNameList(NameList::Recent), L" "), L"e K J I H G F D C B");
    EXPECT_EQ(Tabs().size(), 11U);
}

TEST_F(WorkspaceTest, MacrosWhoseFilesAreMissingOrTakenOverAreForgottenButNotErased) {
    StartWithTabs({L"A", L"B", L"C", L"D"});
    workspace.OpenMacroByName(L"D");
    ASSERT_TRUE(AddFavorite(L"B", L"Ctrl+F1"));
    ASSERT_TRUE(RemoveFile(PathOf(L"A")) && WritePointerFile(PathOf(L"B"), L"D"));
    workspace.OpenMacroByName(L"B");

    EXPECT_THAT(user.heard, ElementsAre(LR"("B.ovx" was not found!)", LR"("A.ovx" was not found!)"));
    EXPECT_EQ(workspace.MacroName(), L"C");
    EXPECT_THAT(Tabs(), ElementsAre(L"C", L"D"));
    EXPECT_THAT(ReadNameList(NameList::Recent), ElementsAre(L"C", L"D"));
    EXPECT_EQ(StoredMacro(L"B").Read(MacroValue::HotKey), L"");
    EXPECT_THAT(StoredItems(L"B"), ElementsAre(L"Apps1 B"));
}

TEST_F(WorkspaceTest, ClosingTabsOpensANeighbourAndAtLastTheScratchMacro) {
    StartWithTabs({L"A", L"B", L"C"});
    commands.ClickTab(1);
    for (const wchar_t* next : {L"C", L"A", kScratchMacro, kScratchMacro}) {
        commands.CloseTab();
        EXPECT_EQ(workspace.MacroName(), next);
    }
    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro));
    EXPECT_EQ(GetFile(GetScratchPointerPath()), kScratchMacro);
}

TEST_F(WorkspaceTest, ChoosingTheCurrentMacroAgainKeepsUnsavedTicks) {
    StartWithTabs({L"A"});
    workspace.Rows().ToggleCheck(0);
    commands.ClickTab(0);
    EXPECT_FALSE(workspace.Rows().IsTicked(0));
}

TEST_F(WorkspaceTest, AMacroHandedOverUnaskedLeavesTheScratchItemsAlone) {
    StartWithScratchItems({L"mine"});
    StoreMacros({L"Restored"});
    workspace.HandOverMacro(L"Restored", PathOf(L"Restored"));
    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro, L"Restored"));

    workspace.CloseAllTabs();
    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro));
    EXPECT_EQ(workspace.Rows().Count(), 1U);
}

}  // namespace
}  // namespace orvelta::test
