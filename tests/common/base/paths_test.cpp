#include "common/base/paths.h"

#include <gtest/gtest.h>

namespace orvelta {
namespace {

TEST(Paths, ALastPartWithoutADotIsAFolder) {
    const struct {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
    } cases[] = {
        {L"C:\\Tools\\app.exe", L"C:\\Tools\\", L"app.exe"},
        {L"C:\\Tools\\Sub", L"C:\\Tools\\Sub\\", L""},
        {L"C:\\Tools\\file.", L"C:\\Tools\\file\\", L""},
        {L"C:\\v1.2\\Sub", L"C:\\v1.2\\Sub\\", L""},
        {L"C:\\v1.2\\", L"C:\\v1.2\\", L""},
        {L"\\\\server\\share\\.profile", L"\\\\server\\share\\", L".profile"},
        {L"archive.tar.gz", L"", L"archive.tar.gz"},
        {L"", L"", L""},
    };
    for (const auto& [path, folder, name] : cases) {
        EXPECT_EQ(ExtractFolderPath(path), folder) << path;
        EXPECT_EQ(ExtractFileName(path), name) << path;
    }
    EXPECT_EQ(SplitPath(L"C:\\a\\b.tar.gz"), (PathParts{L"C:", L"\\a\\", L"b.tar", L".gz"}));
}

TEST(Paths, ShortFormsKeepTheFirstAndLastPart) {
    EXPECT_EQ(ShortenPath(L"C:\\Data\\Reports\\2004.xls", 1, true), L"C:\\...\\2004.xls");
    EXPECT_EQ(ShortenPath(L"C:\\a\\b.txt", 1, false), L"...\\b.txt");
    EXPECT_EQ(ShortenPath(L"C:\\a\\b.txt", 2, true), L"C:\\a\\b.txt");
    EXPECT_EQ(ShortenPath(L"C:\\Data\\", 1, true), L"C:\\Data");
    EXPECT_EQ(ShortenUrl(L"/pub/files/a.zip", 1, true), L"/.../a.zip");
}

TEST(Paths, APlainNameCannotLeaveItsFolder) {
    for (const wchar_t* name : {L"Daily", L"Back up (2).old", L"Console", L"COM10", L"NULL.ovx"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    for (const wchar_t* name :
         {L"", L"..", L"../x", L"a\\b", L"C:x", L"*", L"a?", L"a\nb", L"nul", L"Com1.txt", L"NUL.ovx",
          L"con .ovx.", L"AUX.tar.gz", L"COM0", L"lpt\u00B9.ovx", L"CONOUT$"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(Paths, AJoinedPathIsTheOneThatWindowsIsHanded) {
    EXPECT_EQ(NewFolderPath(LR"(C:\Work)", L"Reports"), LR"(C:\Work\Reports)");
    EXPECT_EQ(NewFolderPath(LR"(C:\)", L"Reports"), LR"(C:\Reports)");
    EXPECT_EQ(RenamedPath(LR"(C:\Data\a.txt)", L"b.txt"), LR"(C:\Data\b.txt)");
    EXPECT_EQ(RenamedPath(LR"(C:\Data\a.txt)", LR"(D:\b.txt)"), LR"(D:\b.txt)");
    const struct {
        const wchar_t* path;
        const wchar_t* next;
    } numbered[] = {
        {LR"(C:\shot.jpg)", LR"(C:\shot(1).jpg)"},       {LR"(C:\shot(3).jpg)", LR"(C:\shot(4).jpg)"},
        {LR"(C:\shot().jpg)", LR"(C:\shot(1).jpg)"},     {LR"(C:\shot(x).jpg)", LR"(C:\shot(x)(1).jpg)"},
        {LR"(C:\Folder\shot)", LR"(C:\Folder\shot(1))"},
    };
    for (const auto& [path, next] : numbered) {
        EXPECT_EQ(NextNumberedName(path), next) << path;
    }
}

}  // namespace
}  // namespace orvelta
