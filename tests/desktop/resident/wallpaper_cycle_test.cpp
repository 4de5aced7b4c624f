#include "common/system/files.h"
#include "common/system/pictures.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"
#include "tests/desktop/resident/resident_program.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;

// Size of the wallpaper file, WallpaperStyle and TileWallpaper.
constexpr wchar_t kStretchedJpeg[] = L"1024x768 2 0";
constexpr wchar_t kCentredBmp[] = L"24x16 0 0";
constexpr wchar_t kTiledGif[] = L"200x200 0 1";

std::wstring WallpaperFile() {
    return GetWindowsDir() + L"OV Wallpaper.bmp";
}

std::wstring DesktopValue(const wchar_t* name) {
    return ReadRegString(HKEY_CURRENT_USER, LR"(Control Panel\Desktop)", name);
}

std::wstring Wallpaper() {
    const ImageSize size = ReadImageSize(WallpaperFile());
    return Concat(std::to_wstring(size.width), L'x', std::to_wstring(size.height), L' ',
                  DesktopValue(L"WallpaperStyle"), L' ', DesktopValue(L"TileWallpaper"));
}

// The file names that the balloons have announced.
TextList Announced() {
    constexpr std::wstring_view kStart = L"Changing wallpaper to ";
    TextList names;
    for (const std::wstring& text : BalloonTexts()) {
        if (text.starts_with(kStart)) {
            names.push_back(Split(text.substr(kStart.size()), kLineBreak).front());
        }
    }
    return names;
}

class WallpaperCycle : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RemoveFile(WallpaperFile()));
        const std::string jpeg = Sample(L"screen.jpg");
        WriteScratchFile(LR"(pictures\a.gif)", Sample(L"tile.gif"));
        WriteScratchFile(LR"(pictures\b.JPG)", jpeg);
        WriteScratchFile(LR"(pictures\old\corrupt.jpg)", jpeg.substr(0, 60));
        WriteScratchFile(LR"(pictures\old\older\c.bmp)", Sample(L"small.bmp"));
    }

    static std::string Sample(const wchar_t* name) {
        return ReadFileBytes(SourceFile(Concat(LR"(tests\desktop\resident\pictures\)", name))).value();
    }

    Program Start() const { return StartThroughRunner(item, L"ovrotate.exe"); }

    static void Choose(const Program& cycler, const wchar_t* entry) {
        OpenIconMenu(cycler).Choose(entry);
        WaitForHiddenWindow(L"Cycle Wallpaper").CatchUp();
    }

    MacroItem item{.module = L"Cycle",
                   .file = L"Cycle wallpapers",
                   .command = L"Sort",
                   .target = ScratchPath(L"pictures"),
                   .window = L"Auto",
                   .delay = L"01:00:00",
                   .wait = L"No",
                   .overwrite = L"Show Balloon"};
};

TEST_F(WallpaperCycle, GivesEachPictureItsPositionAndGoesPastACorruptOne) {
    const Program cycler = Start();
    EXPECT_EVENTUALLY(Wallpaper(), kStretchedJpeg);
    EXPECT_EVENTUALLY(DesktopValue(L"Wallpaper"), testing::StrCaseEq(WallpaperFile()));
    EXPECT_THAT(BalloonTexts(), ElementsAre(L"Changing wallpaper to b.JPG\r\nCycle interval: 01:00:00"));

    for (const wchar_t* expected : {kStretchedJpeg, kCentredBmp, kTiledGif, kStretchedJpeg}) {
        Choose(cycler, L"Change Now");
        EXPECT_EQ(Wallpaper(), expected);
    }
    EXPECT_THAT(Announced(), ElementsAre(L"b.JPG", L"corrupt.jpg", L"c.bmp", L"a.gif", L"b.JPG"));

    const PopupMenu menu = OpenIconMenu(cycler);
    EXPECT_THAT(menu.Captions(),
                ElementsAre(L"Change Now", L"-", L"Pause Cycle", L"Start Cycle", L"-", L"Exit"));
    menu.Choose(L"Exit");
    ExpectCleanEnd(cycler);
}

TEST_F(WallpaperCycle, CanWaitForItsFirstTurnStretchAndKeepQuiet) {
    item.wait = L"Yes";
    item.window = L"Stretch";
    item.overwrite = L"No Balloon";
    item.target = ScratchPath(LR"(pictures\old\older\)");
    const Program cycler = Start();
    OpenIconMenu(cycler).Dismiss();
    EXPECT_FALSE(FileExists(WallpaperFile()));

    Choose(cycler, L"Change Now");
    EXPECT_EQ(Wallpaper(), L"24x16 2 0");
    EXPECT_THAT(BalloonTexts(), IsEmpty());
    Choose(cycler, L"Pause Cycle");
    Choose(cycler, L"Start Cycle");
    EXPECT_THAT(BalloonTexts(), ElementsAre(L"Wallpaper cycle paused!", L"Wallpaper cycle started!"));
}

TEST_F(WallpaperCycle, ChangesByItselfExceptWhilePaused) {
    item.delay = L"1";
    const Program cycler = Start();

    // Changes must not close the menu under the user's hand.
    const PopupMenu menu = OpenIconMenu(cycler);
    const size_t beforeMenu = Announced().size();
    EXPECT_EVENTUALLY(Announced().size(), Ge(beforeMenu + 2));
    ASSERT_TRUE(IsPopupMenuShown());
    menu.Choose(L"Pause Cycle");
    EXPECT_EVENTUALLY(BalloonTexts().back(), L"Wallpaper cycle paused!");

    const size_t atPause = Announced().size();
    EXPECT_TRUE(StaysTrue([&] { return Announced().size() == atPause; }, kSeveralTicks));
    Choose(cycler, L"Start Cycle");
    EXPECT_EVENTUALLY(Announced().size(), Ge(atPause + 2));
}

TEST_F(WallpaperCycle, ShufflesWithoutLosingOrRepeatingAPicture) {
    constexpr int kPictures = 12;
    TextList inFolderOrder;
    for (wchar_t letter = L'a'; letter < L'a' + kPictures; ++letter) {
        inFolderOrder.push_back(Concat(letter, L".bmp"));
        WriteScratchFile(L"many\\" + inFolderOrder.back(), Sample(L"small.bmp"));
    }
    item.target = ScratchPath(L"many");
    item.command = L"Random";
    const Program cycler = Start();
    for (int turn = 1; turn < kPictures; ++turn) {
        Choose(cycler, L"Change Now");
    }
    EXPECT_THAT(Announced(), testing::UnorderedElementsAreArray(inFolderOrder));
    EXPECT_NE(Announced(), inFolderOrder);
}

TEST_F(WallpaperCycle, ReportsAMissingFolderAndChangesNothing) {
    item.target = ScratchPath(L"missing");
    const Program cycler = Start();
    const MessageDialog box;
    EXPECT_EQ(box.Title(), L"ovrotate");
    EXPECT_THAT(box.Message(),
                testing::AllOf(testing::StartsWith(Quoted(item.target)),
                               testing::EndsWith(L". " + std::to_wstring(ERROR_PATH_NOT_FOUND))));
    box.Answer(IDOK);

    Choose(cycler, L"Change Now");
    EXPECT_TRUE(cycler.IsRunning());
    EXPECT_FALSE(FileExists(WallpaperFile()));
}

}  // namespace
}  // namespace orvelta::test
