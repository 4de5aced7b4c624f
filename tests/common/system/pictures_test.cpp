#include "common/system/pictures.h"

#include <gmock/gmock.h>
#include <shlobj.h>

#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"
#include "common/system/wallpaper.h"
#include "tests/support/folders.h"

namespace orvelta::test {
namespace {

using testing::FieldsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A bitmap to draw on, blue at first.
class Canvas {
public:
    Canvas(int width, int height) : bitmap_(CreateBitmap(width, height, 1, 32, nullptr)) {
        SelectObject(Dc(), bitmap_.Get());
        Fill({0, 0, width, height}, kBlue);
    }

    HDC Dc() const { return dc_.Get(); }
    void Fill(const RECT& area, COLORREF color) const {
        FillRect(Dc(), &area, BrushHandle(CreateSolidBrush(color)).Get());
    }
    BitmapHandle Finish() {
        dc_.Reset();
        return std::move(bitmap_);
    }

private:
    BitmapHandle bitmap_;
    MemoryDcHandle dc_{CreateCompatibleDC(nullptr)};
};

COLORREF PixelOf(const BitmapHandle& bitmap, int x, int y) {
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), bitmap.Get());
    return GetPixel(dc.Get(), x, y);
}

std::wstring Fixture(std::wstring_view name) {
    return SourceFile(Concat(LR"(tests\common\system\pictures\)", name));
}

bool IsNear(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b)) <
           30;
}

// The sample is 101 by 300, so that its rows need padding and fill more than one band. It is blue with a red
// top left corner.
class Pictures : public testing::Test {
protected:
    void SetUp() override {
        Canvas canvas(101, 300);
        canvas.Fill({0, 0, 50, 100}, kRed);
        ASSERT_TRUE(SaveBitmapFile(canvas.Finish().Get(), sample_));
    }

    const std::wstring sample_ = ScratchPath(L"sample.bmp");
};

TEST_F(Pictures, ASavedBitmapLoadsWithItsPixelsAndLeavesTheFileFree) {
    EXPECT_THAT(ReadImageSize(sample_), FieldsAre(ImageType::Bmp, 101, 300, 54u + 304 * 300));
    const BitmapHandle picture = LoadPicture(sample_);
    EXPECT_TRUE(RemoveFile(sample_));
    EXPECT_THAT(GetBitmapSize(picture.Get()), FieldsAre(101, 300));
    EXPECT_EQ(PixelOf(picture, 0, 0), kRed);
    EXPECT_EQ(PixelOf(picture, 49, 99), kRed);
    EXPECT_EQ(PixelOf(picture, 50, 99), kBlue);
    EXPECT_EQ(PixelOf(picture, 49, 100), kBlue);
    EXPECT_EQ(PixelOf(picture, 100, 299), kBlue);
}

TEST_F(Pictures, EveryFormatIsMeasuredAndLoaded) {
    // Each is 32 by 16, red on the left. The right is transparent, or in the JPEG files white.
    const std::pair<const wchar_t*, ImageType> cases[] = {{L"baseline.jpg", ImageType::Jpeg},
                                                          {L"progressive.jpg", ImageType::Jpeg},
                                                          {L"transparent.gif", ImageType::Gif},
                                                          {L"transparent.png", ImageType::Png}};
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(testing::Message() << name);
        EXPECT_THAT(ReadImageSize(Fixture(name)), FieldsAre(type, 32, 16, testing::_));
        const BitmapHandle picture = LoadPicture(Fixture(name));
        EXPECT_PRED2(IsNear, PixelOf(picture, 4, 8), kRed);
        EXPECT_PRED2(IsNear, PixelOf(picture, 28, 8), kWhite);
    }
}

TEST_F(Pictures, DrawingFillsTheRectangleAndNothingElse) {
    const Canvas canvas(60, 60);
    canvas.Fill({0, 0, 60, 60}, kWhite);
    DrawPicture(canvas.Dc(), LoadPicture(sample_).Get(), {10, 10, 50, 40});
    EXPECT_EQ(GetPixel(canvas.Dc(), 10, 10), kRed);
    EXPECT_EQ(GetPixel(canvas.Dc(), 49, 39), kBlue);
    EXPECT_EQ(GetPixel(canvas.Dc(), 9, 10), kWhite);
    EXPECT_EQ(GetPixel(canvas.Dc(), 49, 40), kWhite);
}

class Wallpaper : public Pictures {
protected:
    void TearDown() override {
        RemoveDirectoryW(inWindows_.c_str());
        EXPECT_TRUE(RemoveFile(inWindows_) && RemoveFile(inUserData_));
    }

    // The file, the style and the tiling.
    static TextList Setting() {
        TextList values;
        for (const wchar_t* name : {L"Wallpaper", L"WallpaperStyle", L"TileWallpaper"}) {
            values.push_back(ReadRegString(HKEY_CURRENT_USER, LR"(Control Panel\Desktop)", name));
        }
        return values;
    }

    const std::wstring inWindows_ = GetWindowsDir() + L"OV Wallpaper.bmp";
    const std::wstring inUserData_ = GetSpecialFolder(CSIDL_LOCAL_APPDATA) + LR"(\OV Wallpaper.bmp)";
};

TEST_F(Wallpaper, IsACopyInTheWindowsFolderWithItsPosition) {
    const std::tuple<std::optional<WallpaperPosition>, const wchar_t*, const wchar_t*> cases[] = {
        {WallpaperPosition::Tile, L"0", L"1"},
        {WallpaperPosition::Center, L"0", L"0"},
        {WallpaperPosition::Stretch, L"2", L"0"},
        {std::nullopt, L"2", L"0"}};
    for (const auto& [position, style, tiling] : cases) {
        EXPECT_TRUE(SetWallpaper(Fixture(L"baseline.jpg"), position));
        EXPECT_EQ(Setting(), (TextList{inWindows_, style, tiling}));
    }
    EXPECT_THAT(ReadImageSize(inWindows_), FieldsAre(ImageType::Bmp, 32, 16, testing::_));
    EXPECT_TRUE(SetWallpaper(inWindows_, std::nullopt));
}

TEST_F(Wallpaper, GoesToTheUserWhereTheWindowsFolderRefuses) {
    ASSERT_TRUE(CreateFolders(inWindows_));
    EXPECT_TRUE(SetWallpaper(sample_, WallpaperPosition::Center));
    EXPECT_EQ(Setting()[0], inUserData_);
    EXPECT_EQ(ReadFileBytes(inUserData_), ReadFileBytes(sample_));

    ASSERT_TRUE(RemoveFile(inUserData_) && CreateFolders(inUserData_));
    EXPECT_FALSE(SetWallpaper(sample_, WallpaperPosition::Tile));
    EXPECT_EQ(Setting(), (TextList{inUserData_, L"0", L"0"}));
    RemoveDirectoryW(inUserData_.c_str());
}

TEST_F(Wallpaper, APictureThatCannotBeLoadedChangesNothing) {
    ASSERT_TRUE(SetWallpaper(sample_, WallpaperPosition::Stretch));
    const std::string bytes = ReadFileBytes(sample_).value();
    const std::string oversized = std::string(bytes).replace(18, 8, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F");
    const std::wstring broken = ScratchPath(L"broken.bmp");

    EXPECT_FALSE(SetWallpaper(broken, WallpaperPosition::Tile));
    for (const std::string& content :
         {std::string(), std::string("text"), bytes.substr(0, 2000), oversized}) {
        ASSERT_TRUE(WriteFileBytes(broken, content));
        EXPECT_FALSE(SetWallpaper(broken, WallpaperPosition::Tile)) << content.size();
    }
    EXPECT_EQ(Setting(), (TextList{inWindows_, L"2", L"0"}));
    EXPECT_EQ(ReadFileBytes(inWindows_), bytes);
}

}  // namespace
}  // namespace orvelta::test
