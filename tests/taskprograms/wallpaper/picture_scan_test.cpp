#include "taskprograms/wallpaper/picture_scan.h"

#include <gmock/gmock.h>

#include "common/base/paths.h"
#include "tests/support/driver.h"

namespace orvelta::wallpaper {
namespace {

using testing::ElementsAre;

// Relative to the folder.
TextList Scan(const std::wstring& folder) {
    clsScanDir scan;
    EXPECT_EQ(scan.scanDir(folder), DWORD{ERROR_SUCCESS});
    TextList pictures = scan.Pictures();
    for (std::wstring& path : pictures) {
        path = ReplaceAll(path, AddBackslash(folder), L"");
    }
    return pictures;
}

TEST(PictureScan, ListsByKindThenLevelByLevel) {
    for (const wchar_t* name :
         {L".jpg", L"a.gif", L"notes.txt", L"photo.JPG", L"z.bmp", LR"(a\deep\er\3.jpg)", LR"(a\deep\2.jpg)",
          LR"(album.jpg\readme)", LR"(last\1.jpg)"}) {
        test::WriteScratchFile(name);
    }
    EXPECT_THAT(Scan(test::ScratchFolder()), ElementsAre(L"photo.JPG", LR"(last\1.jpg)", LR"(a\deep\2.jpg)",
                                                         LR"(a\deep\er\3.jpg)", L"z.bmp", L"a.gif"));
}

TEST(PictureScan, FollowsLinksButNotRoundALoop) {
    EXPECT_THAT(Scan(AddBackslash(test::ServerPath(L"LINKED_TREE")) + L"pictures"),
                ElementsAre(L"top.jpg", LR"(inner\inner.jpg)", LR"(out\outside.jpg)"));
}

TEST(PictureScan, DoesNotTakeNoFolderForTheCurrentOne) {
    EXPECT_EQ(clsScanDir().scanDir(L""), DWORD{ERROR_PATH_NOT_FOUND});
}

}  // namespace
}  // namespace orvelta::wallpaper
