// The items that deal in pictures: captures and the wallpaper.

#include <windows.h>

#include <gmock/gmock.h>
#include <shlobj.h>

#include "common/base/paths.h"
#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/pictures.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

constexpr COLORREF kOrange = RGB(240, 130, 20);
constexpr RECT kWindowBounds{300, 200, 500, 320};

MacroItem Capture(const std::wstring& command, const std::wstring& name, const std::wstring& quality,
                  const std::wstring& overwrite = L"Yes") {
    return {.module = L"Command",
            .file = L"Screen capture",
            .command = command,
            .target = ScratchPath(name),
            .window = quality,
            .overwrite = overwrite};
}

// Near enough for a JPEG file.
bool IsOrangeAt(const std::wstring& name, int x, int y) {
    const BitmapHandle picture = LoadPicture(ScratchPath(name));
    const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), picture.Get());
    const COLORREF color = GetPixel(dc.Get(), x, y);
    return std::abs(GetRValue(color) - GetRValue(kOrange)) + std::abs(GetGValue(color) - GetGValue(kOrange)) +
               std::abs(GetBValue(color) - GetBValue(kOrange)) <
           15;
}

auto IsPicture(ImageType type, int width, int height) {
    return FieldsAre(type, width, height, _);
}

BitmapHandle MakeBitmap(int width, int height) {
    return BitmapHandle(CreateCompatibleBitmap(ScreenDcHandle(GetDC(nullptr)).Get(), width, height));
}

// Has an orange window in front.
class CaptureItem : public Test {
protected:
    CaptureItem() {
        const WNDCLASSW orange{.lpfnWndProc = DefWindowProcW,
                               .hbrBackground = CreateSolidBrush(kOrange),
                               .lpszClassName = L"Orange"};
        RegisterClassW(&orange);
        window_.Reset(CreateWindowW(L"Orange", L"", WS_POPUP | WS_VISIBLE, kWindowBounds.left,
                                    kWindowBounds.top, kWindowBounds.right - kWindowBounds.left,
                                    kWindowBounds.bottom - kWindowBounds.top, nullptr, nullptr, nullptr,
                                    nullptr));
        SetForegroundWindow(window_.Get());
        UpdateWindow(window_.Get());
    }

private:
    WindowHandle window_;
};

TEST_F(CaptureItem, HoldsTheScreenOrTheWindowAndNeverAnOlderClipboardPicture) {
    ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard());
    SetClipboardData(CF_BITMAP, MakeBitmap(8, 8).Release());
    CloseClipboard();
    WriteScratchFile(L"screen.bmp", "older");

    PlayToEnd({Capture(L"Screen", L"screen.bmp", L"-"), Capture(L"Window", L"window.bmp", L"-")});

    EXPECT_THAT(ReadImageSize(ScratchPath(L"screen.bmp")),
                IsPicture(ImageType::Bmp, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    EXPECT_TRUE(IsOrangeAt(L"screen.bmp", kWindowBounds.left, kWindowBounds.top));
    EXPECT_FALSE(IsOrangeAt(L"screen.bmp", kWindowBounds.left - 1, kWindowBounds.top));
    EXPECT_THAT(ReadImageSize(ScratchPath(L"window.bmp")), IsPicture(ImageType::Bmp, 200, 120));
    EXPECT_TRUE(IsOrangeAt(L"window.bmp", 199, 119));
}

TEST_F(CaptureItem, AJpegHasItsQualityAndTouchesNoOtherFile) {
    WriteScratchFile(L"fine.bmp", "the user's own");
    const TextList temporaryBefore = FolderEntries(GetTempFolder());

    PlayToEnd({Capture(L"Screen", L"fine.jpg", L"95"), Capture(L"Screen", L"rough.jpg", L"10")});

    const ImageSize fine = ReadImageSize(ScratchPath(L"fine.jpg"));
    EXPECT_EQ(fine.type, ImageType::Jpeg);
    EXPECT_GT(fine.fileSize, ReadImageSize(ScratchPath(L"rough.jpg")).fileSize);
    EXPECT_TRUE(IsOrangeAt(L"fine.jpg", 400, 260));
    EXPECT_EQ(ReadFileBytes(ScratchPath(L"fine.bmp")), "the user's own");
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"fine.bmp", L"fine.jpg", L"rough.jpg"));
    EXPECT_EQ(FolderEntries(GetTempFolder()), temporaryBefore);
}

TEST_F(CaptureItem, MakeUniqueKeepsEveryEarlierFile) {
    WriteScratchFile(L"a.bmp", "first");
    WriteScratchFile(L"a(1).bmp", "second");

    PlayToEnd({Capture(L"Window", L"a.bmp", L"-", L"Make Unique"),
               Capture(L"Window", LR"(new\b.jpg)", L"90", L"Make Unique")});

    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"a(1).bmp", L"a(2).bmp", L"a.bmp", L"new"));
    EXPECT_EQ(ReadFileBytes(ScratchPath(L"a.bmp")), "first");
    EXPECT_TRUE(IsOrangeAt(L"a(2).bmp", 100, 60));
    EXPECT_TRUE(IsOrangeAt(LR"(new\b.jpg)", 100, 60));
}

TEST_F(CaptureItem, ThatFailsIsReportedAndKeepsTheOldFile) {
    const std::wstring old = WriteScratchFile(L"shot.jpg", "older");
    const std::wstring temporaryFolder = GetTempFolder();
    SetEnvironmentVariableW(L"TMP", LR"(C:\no such folder)");
    const Program runner = Play({Capture(L"Screen", L"shot.jpg", L"85")});
    SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());

    EXPECT_EQ(AnswerMessage(), L"Cannot find file");
    runner.WaitForExit();
    EXPECT_EQ(ReadFileBytes(old), "older");
}

std::wstring NamedInBox(const std::wstring& path, const wchar_t* failure) {
    return Concat(L'"', path.substr(0, 32), L" ... ", path.substr(path.size() - 32), L"\" ", failure,
                  L". File name is too long.");
}

// A name of this many characters in the scratch folder.
std::wstring NameOfPath(size_t length, const std::wstring& ending) {
    return std::wstring(length - ScratchPath(L"").size() - ending.size(), L'd') + ending;
}

// Windows writes no file of a longer path; a unique name may take the path past the limit.
TEST_F(CaptureItem, APathThatWindowsWouldNotTakeIsToldAndNothingIsWritten) {
    const std::wstring taken = WriteScratchFile(NameOfPath(257, L".bmp"), "first");
    const struct {
        MacroItem item;
        std::wstring box;
    } cases[] = {
        {Capture(L"Screen", NameOfPath(257, L".bmp"), L"-", L"Make Unique"),
         NamedInBox(CutString(taken, 0, 4) + L"(1).bmp", L"could not be saved")},
        {Capture(L"Screen", NameOfPath(260, L".jpg"), L"85", L"Yes"),
         NamedInBox(ScratchPath(NameOfPath(260, L".jpg")), L"could not be saved")},
    };
    for (const auto& [item, box] : cases) {
        const Program runner = Play({item});
        const MessageDialog shown;
        Screenshot(L"capture_item_too_long", shown);
        EXPECT_EQ(shown.Message(), box);
        shown.Answer(IDOK);
        EXPECT_EQ(runner.WaitForExit(), 0U);
    }
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(GetFileName(taken)));
    EXPECT_EQ(ReadFileBytes(taken), "first");
}

MacroItem Wallpaper(const std::wstring& path, const wchar_t* position) {
    return {.module = L"Command", .command = L"Wallpaper", .target = path, .window = position};
}

std::wstring DesktopValue(const wchar_t* name) {
    return ReadRegString(HKEY_CURRENT_USER, LR"(Control Panel\Desktop)", name);
}

TEST(WallpaperItem, SetsThePictureAndItsPositionUnlessThePictureIsUnreadable) {
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(40, 30).Get(), ScratchPath(L"tile.bmp")));

    PlayToEnd({Wallpaper(ScratchPath(L"tile.bmp"), L"Tile"),
               Wallpaper(WriteScratchFile(L"bad.jpg", "no"), L"Stretch")});

    EXPECT_EQ(DesktopValue(L"Wallpaper"), GetWindowsDir() + L"OV Wallpaper.bmp");
    EXPECT_THAT(ReadImageSize(DesktopValue(L"Wallpaper")), IsPicture(ImageType::Bmp, 40, 30));
    EXPECT_EQ(DesktopValue(L"WallpaperStyle"), L"0");
    EXPECT_EQ(DesktopValue(L"TileWallpaper"), L"1");
}

TEST(WallpaperItem, APictureOfALongerPathThanWindowsTakesIsToldAndLeavesTheWallpaper) {
    const std::wstring before = DesktopValue(L"Wallpaper");
    const std::wstring picture = ScratchPath(NameOfPath(270, L".bmp"));
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(40, 30).Get(), picture));

    const Program runner = Play({Wallpaper(picture, L"Tile")});
    const MessageDialog shown;
    Screenshot(L"wallpaper_item_too_long", shown);
    EXPECT_EQ(shown.Message(), NamedInBox(picture, L"could not be read"));
    shown.Answer(IDOK);
    EXPECT_EQ(runner.WaitForExit(), 0U);
    EXPECT_EQ(DesktopValue(L"Wallpaper"), before);
}

TEST(WallpaperItem, GoesToTheLocalApplicationDataWhereTheWindowsFolderRefusesIt) {
    // A folder of the file's name stands in for a Windows folder that the user may not write to.
    const std::wstring refused = GetWindowsDir() + L"OV Wallpaper.bmp";
    DeleteFileW(refused.c_str());
    ASSERT_TRUE(CreateDirectoryW(refused.c_str(), nullptr));
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(30, 20).Get(), ScratchPath(L"center.bmp")));

    PlayToEnd({Wallpaper(ScratchPath(L"center.bmp"), L"Center")});
    RemoveDirectoryW(refused.c_str());

    const std::wstring kept = GetSpecialFolder(CSIDL_LOCAL_APPDATA) + L"\\OV Wallpaper.bmp";
    EXPECT_EQ(DesktopValue(L"Wallpaper"), kept);
    EXPECT_THAT(ReadImageSize(kept), IsPicture(ImageType::Bmp, 30, 20));
    EXPECT_EQ(DesktopValue(L"TileWallpaper"), L"0");
}

}  // namespace
}  // namespace orvelta::test
