#include "common/store/machine_copy.h"
#include "editor/document/favorite_commands.h"
#include "editor/document/schedule/schedule_commands.h"
#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using FavoritesTest = DocumentTest;

TEST_F(FavoritesTest, AddingIsRefusedWithEveryReasonThatHolds) {
    StartWithTabs({L"0"});
    EXPECT_TRUE(CheckCanAddFavorite(workspace, user));
    for (int slot = 0; slot < kFavoriteSlots; ++slot) {
        ASSERT_TRUE(AddFavorite(std::to_wstring(slot), HotKeyOfSlot(slot).text));
    }
    EXPECT_FALSE(CheckCanAddFavorite(workspace, user));
    workspace.CloseAllTabs();
    EXPECT_FALSE(CheckCanAddFavorite(workspace, user));

    const wchar_t* full = L"You already have twenty favorite macros.";
    EXPECT_THAT(user.heard, ElementsAre(LR"("0.ovx" already is a favorite item!)", full,
                                        LR"(Save "New Macro" before adding to Favorites.)", full));
}

// The tray launcher gives hot keys only to the first twenty favourites.
TEST_F(FavoritesTest, TwentyFavoritesAreTheMostEvenWhenOneHoldsAnUnknownHotKey) {
    StartWithTabs({L"Z"});
    ASSERT_TRUE(AddFavorite(L"Alt", L"Alt+F1"));
    for (int slot = 0; slot < kFavoriteSlots - 1; ++slot) {
        ASSERT_TRUE(AddFavorite(std::to_wstring(slot), HotKeyOfSlot(slot).text));
    }
    EXPECT_FALSE(CheckCanAddFavorite(workspace, user));
    EXPECT_THAT(user.heard, ElementsAre(L"You already have twenty favorite macros."));
}

// Another window may take the key or erase the macro while the dialog is open.
TEST_F(FavoritesTest, AddingTakesOnlyAFreeHotKeyForAMacroThatIsStillThere) {
    StartWithTabs({L"A"});
    ASSERT_TRUE(AddFavorite(L"B", L"Ctrl+F2"));
    EXPECT_FALSE(AddToFavorites(L"Ctrl+F2", workspace, user));
    ASSERT_TRUE(StoredMacro(L"A").Erase());
    EXPECT_FALSE(AddToFavorites(L"Ctrl+F3", workspace, user));

    EXPECT_FALSE(StoredMacro(L"A").Exists());
    EXPECT_THAT(FreeHotKeys(ReadFavorites()), SizeIs(kFavoriteSlots - 1));
    EXPECT_THAT(user.heard, ElementsAre(L"Ctrl+F2 is already the hot key of another favorite. Please, select "
                                        L"another hot key!",
                                        LR"("A.ovx" could not be added to favorites!)"));
}

TEST_F(FavoritesTest, RemovingAsksFirstAndFreesTheHotKey) {
    ASSERT_TRUE(AddFavorite(L"A", L"Shift+F3"));
    StartWithTabs({L"A"});
    RemoveFromFavorites(workspace, user);
    EXPECT_EQ(workspace.Details().HotKeyText(), L"Hot key: Shift+F3");

    user.answers = {true};
    RemoveFromFavorites(workspace, user);
    RemoveFromFavorites(workspace, user);
    EXPECT_EQ(workspace.Details().HotKeyText(), L"Hot key: none");
    EXPECT_THAT(workspace.Favorites(), IsEmpty());
    const wchar_t* question = LR"(Remove "A.ovx" from Favorites?)";
    EXPECT_THAT(user.heard, ElementsAre(question, question, LR"("A.ovx" removed from Favorites.)",
                                        LR"("A.ovx" is not a favorite item.)"));
}

class ScheduleTest : public DocumentTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateFolders(GetTasksFolder()) && WriteFileBytes(job, "job"));
        ASSERT_TRUE(StoredMacro(L"A").Write(MacroValue::Scheduled, L"Yes"));
        StartWithTabs({L"A"});
        workspace.GoSaveMacroLocal();
    }

    static bool HasTraces() {
        return StoredMacro(L"A", Hive::Machine).Exists() ||
               !StoredMacro(L"A").Read(MacroValue::Scheduled).empty();
    }

    const std::wstring job = GetJobFilePath(L"A");
};

TEST_F(ScheduleTest, TheMachineCopyFollowsTheTicksUntilTheJobFileVanishes) {
    workspace.Rows().ToggleCheck(0);
    workspace.SaveItemChecks();
    EXPECT_THAT(StoredItems(L"A", Hive::Machine), ElementsAre(L"Apps0 A Skip"));

    ASSERT_TRUE(RemoveFile(job));
    workspace.GoUpdateExBar();
    workspace.SaveItemChecks();
    EXPECT_FALSE(HasTraces());
    RemoveSchedule(workspace, user);
    EXPECT_THAT(user.heard, ElementsAre(L"A.ovx was not scheduled yet!"));
}

TEST_F(ScheduleTest, RemovingAsksFirstAndLeavesNoTrace) {
    RemoveSchedule(workspace, user);
    EXPECT_THAT(user.heard, ElementsAre(LR"(Remove "A.ovx" from Scheduled Tasks?)"));
    EXPECT_EQ(workspace.Details().ScheduleText(), L"Scheduled: Yes");

    user.answers = {true};
    RemoveSchedule(workspace, user);
    EXPECT_EQ(workspace.Details().ScheduleText(), L"Scheduled: No");
    EXPECT_FALSE(HasTraces() || FileExists(job));
}

TEST_F(ScheduleTest, AMacroWhoseJobStaysIsNeitherUnscheduledNorDeletedNorReplaced) {
    const KernelHandle lock = HoldFile(job);
    const std::function<void()> attempts[] = {[&] { RemoveSchedule(workspace, user); },
                                              [&] { commands.DeleteMacro(); },
                                              [&] { commands.NewMacroFile(); }};
    for (const auto& attempt : attempts) {
        user.heard = {L""};
        user.answers = {true};
        user.files = {PathOf(L"A")};
        attempt();
        EXPECT_THAT(user.heard.back(), testing::EndsWith(L"This needs administrator rights."));
        EXPECT_TRUE(workspace.Details().scheduled && FileExists(PathOf(L"A")));
        EXPECT_THAT(StoredItems(L"A"), ElementsAre(L"Apps1 A"));
        EXPECT_THAT(StoredItems(L"A", Hive::Machine), ElementsAre(L"Apps0 A"));
    }
}

}  // namespace
}  // namespace orvelta::test
