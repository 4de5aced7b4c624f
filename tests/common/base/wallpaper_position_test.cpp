#include "common/base/wallpaper_position.h"

#include <gmock/gmock.h>

namespace orvelta::test {
namespace {

using enum WallpaperPosition;

TEST(WallpaperPosition, FollowsTheHalvedSizeWithHalvesGoingToEven) {
    const struct {
        int width;
        int height;
        WallpaperPosition position;
    } cases[] = {{1024, 768, Stretch}, {1025, 767, Stretch}, {1027, 768, Center}, {800, 600, Center},
                 {528, 400, Stretch},  {128, 64, Stretch},   {264, 200, Tile},    {10, 99, Tile},
                 {10, 98, Center},     {10, 301, Tile},      {10, 302, Center},   {0, 0, Center}};
    for (const auto& [width, height, position] : cases) {
        EXPECT_EQ(ChooseWallpaperPosition({ImageType::Bmp, width, height}), position)
            << width << 'x' << height;
    }
}

}  // namespace
}  // namespace orvelta::test
