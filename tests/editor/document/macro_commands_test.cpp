#include "editor/document/macro_commands.h"

#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/system/registry.h"
#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using MacroCommandsTest = DocumentTest;

std::wstring Used(const std::wstring& name) {
    return name + L" is a name already used by another macro. Please, choose a new name!";
}

TEST_F(MacroCommandsTest, TheScratchMacroSurvivesWhateverIsCancelledOrFails) {
    StartWithScratchItems({L"mine"});
    const std::wstring unwritable = ScratchPath(L"no such folder\\X.ovx");
    const std::function<void()> attempts[] = {
        [&] { commands.NewMacroFile(); },        [&] { commands.OpenMacro(); },
        [&] { commands.OpenEntry(L"Missing"); }, [&] { commands.ClickTab(0); },
        [&] { commands.StartWizard([] {}); },    [&] { commands.StartManager([] {}); },
        [&] { commands.OfferToSaveScratch(); },
    };
    for (const auto& attempt : attempts) {
        for (const bool save : {false, true}) {
            for (const std::deque<std::wstring>& files : {std::deque<std::wstring>{}, {unwritable}}) {
                user.answers = {save};
                user.files = files;
                attempt();
                ASSERT_THAT(StoredItems(kScratchMacro), ElementsAre(L"Apps1 mine")) << &attempt - attempts;
                ASSERT_THAT(Tabs(), ElementsAre(kScratchMacro));
                ASSERT_EQ(GetFile(workspace.MacroPath()), kScratchMacro);
            }
        }
    }
    EXPECT_THAT(ListMacroNames(), ElementsAre(kScratchMacro));

    // None of those answers still counts.
    workspace.HandOverMacro(L"Other", PathOf(L"Other"));
    EXPECT_THAT(StoredItems(kScratchMacro), ElementsAre(L"Apps1 mine"));
}

TEST_F(MacroCommandsTest, AScratchMacroThatIsGivenUpGoesOnceItsSuccessorIsOpen) {
    StartWithScratchItems({L"mine"});
    commands.StartWizard([&] { workspace.HandOverMacro(L"Made", PathOf(L"Made")); });

    EXPECT_THAT(user.heard, ElementsAre(L"Save current Macro?"));
    EXPECT_THAT(Tabs(), ElementsAre(L"Made"));
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Made"));
    EXPECT_FALSE(FileExists(GetScratchPointerPath()));
}

TEST_F(MacroCommandsTest, AfterSavingTheScratchMacroOnlyWizardsAndTheManagerGoOn) {
    StartWithScratchItems({L"mine"});
    int shown = 0;
    user.answers = {true, true};
    commands.StartManager([&] { ++shown; });
    EXPECT_EQ(shown, 0);
    user.files = {PathOf(L"Saved")};
    commands.StartManager([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(user.heard.back(), L"Save the current Macro?");

    workspace.CloseAllTabs();
    AddEndItems(kScratchMacro, {L"more"});
    workspace.LoadListApps();
    user.answers = {true};
    user.files = {PathOf(L"Second")};
    commands.OpenEntry(L"Saved");
    EXPECT_THAT(Tabs(), ElementsAre(L"Second"));
}

TEST_F(MacroCommandsTest, SaveAsCopiesWhatIsShownAndRefusesWhatIsTaken) {
    StartWithTabs({L"A"});
    const StoredMacro source(L"A");
    AddEndItems(L"A", {L"second"});
    AddEndItems(L"NoFile", {L"x"});
    ASSERT_TRUE(source.WriteFlag(MacroValue::Confirmation, true) &&
                source.WriteFlag(MacroValue::Start, true));
    workspace.LoadListApps();
    workspace.Rows().ToggleCheck(0);
    workspace.Rows().Move(0, editor::Direction::Down);

    user.files = {PathOf(L"A"), PathOf(L"nofile"), PathOf(L"new macro"), PathOf(L"NUL"), PathOf(L"Copy")};
    commands.SaveMacroAs();

    EXPECT_THAT(user.heard, ElementsAre(HasSubstr(L"can't overwrite"), Used(L"nofile"), Used(L"new macro"),
                                        HasSubstr(L"could not be written!")));
    EXPECT_THAT(Tabs(), ElementsAre(L"A", L"Copy"));
    EXPECT_EQ(GetFile(workspace.MacroPath()), L"Copy");
    EXPECT_THAT(StoredItems(L"Copy"), ElementsAre(L"Apps0 second", L"Apps1 A Skip"));
    const StoredMacro copy(L"Copy");
    EXPECT_EQ(copy.Read(MacroValue::AppsCounter), L"2");
    EXPECT_TRUE(copy.ReadFlag(MacroValue::Confirmation));
    EXPECT_FALSE(copy.ReadFlag(MacroValue::Start));
}

TEST_F(MacroCommandsTest, NewRefusesAUsedNameAlsoFromTheScratchMacroAndOverAnotherFile) {
    StoreMacros({L"A", L"B"});
    workspace.Start({});
    user.files = {ScratchPath(L"sub\\a.ovx"), WriteScratchFile(L"stray\\A.ovx", "A"),
                  WriteScratchFile(L"foreign\\A.ovx", "B"), GetScratchPointerPath(), PathOf(L"Fresh")};
    commands.NewMacroFile();

    EXPECT_THAT(user.heard, ElementsAre(Used(L"a"), Used(L"A"), Used(L"A"), Used(kScratchMacro)));
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"A", L"B", L"Fresh"));
    EXPECT_THAT(StoredItems(L"A"), ElementsAre(L"Apps1 A"));
    EXPECT_THAT(Tabs(), ElementsAre(L"Fresh"));
}

TEST_F(MacroCommandsTest, NewOverAFileReplacesOnlyTheMacroNamedAfterItAndTakesNoOtherMacrosFile) {
    StartWithTabs({L"A", L"B", L"C"});
    user.files = {PathOf(L"A")};
    commands.NewMacroFile();
    EXPECT_THAT(Tabs(), ElementsAre(L"A", L"B", L"C"));
    EXPECT_EQ(workspace.Rows().Count(), 0U);

    // B's file renamed, and C's renamed and then opened, so that C's path is the new one.
    ASSERT_TRUE(MoveFileW(PathOf(L"B").c_str(), PathOf(L"Renamed").c_str()));
    ASSERT_TRUE(MoveFileW(PathOf(L"C").c_str(), PathOf(L"Opened").c_str()));
    workspace.OpenPointerFile(PathOf(L"Opened"));
    user.files = {PathOf(L"Renamed"), PathOf(L"Opened")};
    commands.NewMacroFile();
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"A", L"B", L"C"));
    EXPECT_THAT(StoredItems(L"B"), ElementsAre(L"Apps1 B"));
    EXPECT_THAT(StoredItems(L"C"), ElementsAre(L"Apps1 C"));
    EXPECT_THAT(Tabs(), ElementsAre(L"A", L"B", L"C"));
    EXPECT_EQ(GetFile(PathOf(L"Renamed")), L"B");
    EXPECT_EQ(GetFile(PathOf(L"Opened")), L"C");
    EXPECT_THAT(user.heard, testing::Each(HasSubstr(L"is the file of another macro.")));
    EXPECT_THAT(user.heard, testing::SizeIs(2));
}

TEST_F(MacroCommandsTest, NewDeletesNothingWhenTheFileCannotBeWritten) {
    StartWithTabs({L"A"});
    const KernelHandle lock = HoldFile(PathOf(L"A"));
    user.files = {PathOf(L"A")};
    commands.NewMacroFile();
    EXPECT_THAT(user.heard, ElementsAre(HasSubstr(L"could not be written")));
    EXPECT_THAT(StoredItems(L"A"), ElementsAre(L"Apps1 A"));
}

TEST_F(MacroCommandsTest, DeleteRemovesEveryTraceAfterAsking) {
    StartWithTabs({L"A"});
    const StoredMacro macro(L"A");
    AddAutomaticStarts(L"A");

    commands.DeleteMacro();
    EXPECT_THAT(user.heard, ElementsAre(LR"(Permanently delete "A.ovx"?)"));
    EXPECT_TRUE(macro.Exists());

    user.answers = {true};
    commands.DeleteMacro();
    EXPECT_THAT(ListMacroNames(), ElementsAre(kScratchMacro));
    EXPECT_THAT(Tabs(), ElementsAre(kScratchMacro));
    EXPECT_THAT(ReadNameList(NameList::Recent), IsEmpty());
    EXPECT_FALSE(FileExists(PathOf(L"A")));
    ExpectNoAutomaticStarts(L"A");
}

TEST_F(MacroCommandsTest, DeletingTheScratchMacroLeavesAnEmptyOne) {
    StartWithScratchItems({L"mine"});
    user.answers = {true};
    commands.DeleteMacro();
    EXPECT_EQ(workspace.Rows().Count(), 0U);
    EXPECT_EQ(GetFile(workspace.MacroPath()), kScratchMacro);
    EXPECT_FALSE(commands.CheckRunnable());
    EXPECT_EQ(user.heard.back(), L"The Macro was not configured!");
}

TEST_F(MacroCommandsTest, NothingRunsWhileTheStoreLacksTheTicksThatAreShown) {
    StartWithTabs({L"A"});
    workspace.Rows().ToggleCheck(0);
    EXPECT_FALSE(commands.CheckRunnable());
    workspace.SaveItemChecks();
    EXPECT_TRUE(commands.CheckRunnable());
}

TEST_F(MacroCommandsTest, AFileThatAnotherMacroHasTakenOverIsNeitherRunNorDeleted) {
    StartWithTabs({L"A"});
    EXPECT_TRUE(commands.CheckRunnable());
    ASSERT_TRUE(WritePointerFile(PathOf(L"A"), L"Other"));
    EXPECT_FALSE(commands.CheckRunnable());
    EXPECT_THAT(user.heard, ElementsAre(EndsWith(L"was not found!")));

    user.answers = {true};
    commands.DeleteMacro();
    EXPECT_FALSE(StoredMacro(L"A").Exists());
    EXPECT_EQ(GetFile(PathOf(L"A")), L"Other");
}

}  // namespace
}  // namespace orvelta::test
