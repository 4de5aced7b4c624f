#include "common/system/path_as_read.h"

#include <gmock/gmock.h>

#include "common/base/paths.h"
#include "common/system/files.h"
#include "common/system/system_paths.h"
#include "tests/support/folders.h"

namespace orvelta::test {
namespace {

TEST(PathAsRead, IsTheWholePathThatACallActsOn) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORV_FOLDER", LR"(C:\Data)"));
    const std::wstring current = AddBackslash(GetAbsolutePath(L"."));
    struct Case {
        const wchar_t* path;
        const wchar_t* startFolder;
        std::wstring read;
    };
    const Case cases[] = {
        {LR"(%ORV_FOLDER%\a.txt)", L"", LR"(C:\Data\a.txt)"},
        {LR"(%ORV_UNSET%\a.txt)", LR"(C:\Data)", LR"(C:\Data\%ORV_UNSET%\a.txt)"},
        {LR"(C:/Data/./Old/../a.txt)", L"", LR"(C:\Data\a.txt)"},
        {LR"(C:\Data\a.txt.  )", L"", LR"(C:\Data\a.txt)"},
        {LR"(\\.\C:\Data\Old\..\a.txt)", L"", LR"(C:\Data\a.txt)"},
        // Windows does not take the steps of such a path.
        {LR"(\\?\C:\Data\Old\..\a.txt)", L"", LR"(C:\Data\Old\..\a.txt)"},
        {LR"(\\?\UNC\server\share\a.txt)", L"", LR"(\\server\share\a.txt)"},
        {LR"(Old\..\a.txt)", LR"(C:\Data)", LR"(C:\Data\a.txt)"},
        {LR"(Old\a.txt)", LR"(%ORV_FOLDER%\)", LR"(C:\Data\Old\a.txt)"},
        {LR"(\Data\a.txt)", LR"(D:\Tools)", LR"(D:\Data\a.txt)"},
        {LR"(D:\a.txt)", LR"(C:\Data)", LR"(D:\a.txt)"},
        {LR"(\\server\share\a.txt)", LR"(C:\Data)", LR"(\\server\share\a.txt)"},
        {L"a.txt", L"", current + L"a.txt"},
        {L"", L"", L""},
        {L"http://host/a.txt", L"", L""},
        {LR"(C:\Data\a.txt:hidden)", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullPathAsRead(c.path, c.startFolder), c.read) << c.path << L" in " << c.startFolder;
    }
}

TEST(PathAsRead, GivesTheLongNamesOfTheFoldersThatExist) {
    const std::wstring folder = ScratchPath(L"a folder with a long name");
    ASSERT_TRUE(CreateFolders(folder));
    const std::wstring shortFolder = GetShortPath(folder);
    ASSERT_NE(shortFolder, folder);
    ASSERT_NE(shortFolder.find(L'~'), shortFolder.npos);

    EXPECT_EQ(FullPathAsRead(shortFolder), folder);
    EXPECT_EQ(FullPathAsRead(shortFolder + LR"(\not yet\a.txt)"), folder + LR"(\not yet\a.txt)");
    EXPECT_EQ(FullPathAsRead(LR"(\\?\)" + shortFolder + LR"(\a.txt)"), folder + LR"(\a.txt)");
    EXPECT_EQ(FullPathAsRead(LR"(C:\MISSIN~1\a.txt)"), LR"(C:\MISSIN~1\a.txt)");
}

}  // namespace
}  // namespace orvelta::test
