#include "tray/favorite_slots.h"

#include <gmock/gmock.h>

namespace orvelta::tray {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(FavoriteSlots, TheLaterOfTwoWinsAndOnlyTwentyRowsCount) {
    std::vector<Favorite> favorites = {{.path = L"early", .hotKey = L"Shift+F3"},
                                       {.path = L"late", .hotKey = L"Shift+F3"},
                                       {.path = L"other case", .hotKey = L"ctrl+f2"}};
    favorites.resize(19);
    favorites.push_back({.path = L"twentieth", .hotKey = L"Ctrl+F1"});
    favorites.push_back({.path = L"too many", .hotKey = L"Ctrl+F5"});
    EXPECT_THAT(SelectFavorites(favorites), ElementsAre(Pair(0, L"twentieth"), Pair(12, L"late")));
}

}  // namespace
}  // namespace orvelta::tray
