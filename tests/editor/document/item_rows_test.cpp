#include "editor/document/item_rows.h"

#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using editor::Direction;
using testing::ElementsAre;

// The rows a, b and c, with an item between a and b that has no row.
class ItemRowsTest : public testing::Test {
protected:
    void SetUp() override {
        AddEndItems(L"M", {L"a"});
        ASSERT_TRUE(macro.AddItem({.module = L"Future", .file = L"hidden", .skip = true}));
        AddEndItems(L"M", {L"b", L"c"});
        rows.Load(L"M");
    }

    const StoredMacro macro{L"M"};
    editor::ItemRows rows;
};

TEST_F(ItemRowsTest, TicksReachTheRowsOwnItems) {
    ASSERT_EQ(rows.Count(), 3U);
    EXPECT_EQ(rows.ItemAt(1).id, L"Apps3");

    rows.SetAllChecks(false);
    rows.ToggleCheck(1);
    rows.InvertChecks();
    ASSERT_TRUE(rows.SaveItemChecks());
    EXPECT_THAT(StoredItems(L"M"),
                ElementsAre(L"Apps1 a", L"Apps2 hidden Skip", L"Apps3 b Skip", L"Apps4 c"));
    EXPECT_FALSE(rows.HasUnsavedChanges());
}

TEST_F(ItemRowsTest, MovedRowsKeepTheirTicksAndRowlessItemsSurvive) {
    rows.ToggleCheck(0);
    EXPECT_EQ(rows.Move(rows.Move(2, Direction::Up), Direction::Up), 0U);
    EXPECT_THAT((std::vector{rows.IsMoved(0), rows.IsMoved(1), rows.IsMoved(2)}),
                ElementsAre(true, false, false));

    ASSERT_TRUE(rows.SaveItemChecks());
    EXPECT_THAT(StoredItems(L"M"),
                ElementsAre(L"Apps1 a Skip", L"Apps2 hidden Skip", L"Apps3 b", L"Apps4 c"));
    EXPECT_TRUE(rows.HasUnsavedMoves());

    rows.ToggleCheck(2);
    ASSERT_TRUE(rows.SaveMovedItems());
    EXPECT_THAT(StoredItems(L"M"),
                ElementsAre(L"Apps1 c", L"Apps2 hidden Skip", L"Apps3 a Skip", L"Apps4 b Skip"));
    EXPECT_EQ(macro.Read(MacroValue::AppsCounter), L"4");
}

TEST_F(ItemRowsTest, MovingPastEitherEndIsNoMove) {
    EXPECT_EQ(rows.Move(0, Direction::Up), 0U);
    EXPECT_EQ(rows.Move(2, Direction::Down), 2U);
    EXPECT_FALSE(rows.HasUnsavedChanges());
}

TEST_F(ItemRowsTest, SavingRespectsWhatAnotherWindowHasDone) {
    rows.Move(0, Direction::Down);
    AddEndItems(L"M", {L"added"});
    ASSERT_TRUE(macro.RemoveItem(L"Apps4"));
    ASSERT_TRUE(rows.SaveMovedItems());
    EXPECT_THAT(StoredItems(L"M"), ElementsAre(L"Apps1 b", L"Apps2 hidden Skip", L"Apps3 a", L"Apps4 added"));

    ASSERT_TRUE(macro.Erase());
    rows.ToggleCheck(0);
    ASSERT_TRUE(rows.SaveItemChecks());
    EXPECT_FALSE(macro.Exists());
}

// Saving moves there gives the ids to other items. Ours follow our order all the same, and an item that was
// edited there keeps its place.
TEST_F(ItemRowsTest, SavedMovesKeepTheirOrderWhenAnotherWindowHasRenumberedOrEdited) {
    rows.Move(2, Direction::Up);
    std::vector<MacroItem> reordered = macro.ReadItems();
    std::ranges::reverse(reordered);
    ASSERT_TRUE(macro.ReplaceItems(reordered, 1));
    ASSERT_TRUE(rows.SaveMovedItems());
    EXPECT_THAT(StoredItems(L"M"), ElementsAre(L"Apps1 a", L"Apps2 hidden Skip", L"Apps3 c", L"Apps4 b"));

    rows.Load(L"M");
    rows.Move(0, Direction::Down);
    ASSERT_TRUE(macro.OverwriteItem({.id = L"Apps1", .module = L"End", .file = L"edited"}));
    ASSERT_TRUE(rows.SaveMovedItems());
    EXPECT_THAT(StoredItems(L"M"),
                ElementsAre(L"Apps1 c", L"Apps2 hidden Skip", L"Apps3 edited", L"Apps4 b"));
}

TEST_F(ItemRowsTest, ATickNeverReachesTheItemThatTookOverItsId) {
    std::vector<MacroItem> reordered = macro.ReadItems();
    reordered.back().skip = true;
    std::ranges::reverse(reordered);
    ASSERT_TRUE(macro.ReplaceItems(reordered, 1));
    const TextList before = StoredItems(L"M");

    rows.ToggleCheck(1);
    ASSERT_TRUE(rows.SaveItemChecks());
    EXPECT_EQ(StoredItems(L"M"), before);
}

}  // namespace
}  // namespace orvelta::test
