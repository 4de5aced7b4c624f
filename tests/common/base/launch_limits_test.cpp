#include "common/base/launch_limits.h"

#include <gmock/gmock.h>

#include <string>

#include "common/base/text.h"

namespace orvelta::test {
namespace {

// A path of exactly this many characters.
std::wstring PathOf(size_t length) {
    return LR"(C:\)" + std::wstring(length - 3, L'x');
}

TEST(LaunchLimits, APathFitsUpToItsLimitWithoutItsQuotes) {
    EXPECT_TRUE(FitsPath(L""));
    EXPECT_TRUE(FitsPath(PathOf(kLongestPath)));
    EXPECT_TRUE(FitsPath(Quoted(PathOf(kLongestPath))));
    EXPECT_FALSE(FitsPath(PathOf(kLongestPath + 1)));
}

TEST(LaunchLimits, ANewFolderKeepsRoomForAShortFileName) {
    EXPECT_TRUE(FitsNewFolder(PathOf(kLongestNewFolder)));
    EXPECT_TRUE(FitsNewFolder(PathOf(kLongestNewFolder) + L'\\'));
    EXPECT_FALSE(FitsNewFolder(PathOf(kLongestNewFolder + 1)));
}

TEST(LaunchLimits, AnAddressHasASchemeOfMoreThanOneCharacter) {
    for (const wchar_t* address :
         {L"https://example.org", L"mailto:a@example.org", L"shell:startup", L"x-y.z+1:a"}) {
        EXPECT_TRUE(IsAddress(address)) << address;
    }
    for (const wchar_t* path : {LR"(C:\a:b)", L"a.txt", L":x", L"1x:y", L"a b:c", L"\\\\host\\x:y"}) {
        EXPECT_FALSE(IsAddress(path)) << path;
    }
}

TEST(LaunchLimits, TheShellTakesAPathOrAnAddressWithParametersUpToItsLimit) {
    const std::wstring longest = PathOf(kLongestPath);
    const std::wstring address = L"https://example.org/" + std::wstring(1'000, L'a');
    const size_t room = kLongestShellRequest - longest.size() - 1;
    const struct {
        std::wstring file, parameters, folder;
        bool fits;
    } cases[] = {
        {Quoted(longest), L"", longest, true},
        {Quoted(PathOf(kLongestPath + 1)), L"", L"", false},
        {longest, L"", PathOf(kLongestPath + 1), false},
        {longest, std::wstring(room, L'p'), L"", true},
        {longest, std::wstring(room + 1, L'p'), L"", false},
        {address, L"", L"", true},
        {L"mailto:" + std::wstring(kLongestShellRequest - 7, L'a'), L"", L"", true},
        {L"mailto:" + std::wstring(kLongestShellRequest - 6, L'a'), L"", L"", false},
        {Quoted(L"mailto:" + std::wstring(kLongestShellRequest - 7, L'a')), L"", L"", true},
        {LR"(C:)" + std::wstring(1'000, L'a'), L"", L"", false},
        {L"1x:" + std::wstring(1'000, L'a'), L"", L"", false},
    };
    for (const auto& [file, parameters, folder, fits] : cases) {
        EXPECT_EQ(FitsShell(file, parameters, folder), fits)
            << file.substr(0, 20) << ' ' << file.size() << ' ' << parameters.size() << ' ' << folder.size();
    }
}

TEST(LaunchLimits, ProcessCreationTakesALongCommandLineButNoLongProgramOrFolder) {
    const std::wstring program = Quoted(PathOf(kLongestPath));
    const std::wstring parameters(kLongestCommandLine - program.size() - 1, L'p');
    EXPECT_TRUE(FitsProcessCreation(program + L' ' + parameters, PathOf(kLongestPath)));
    EXPECT_FALSE(FitsProcessCreation(program + L' ' + parameters + L'p', L""));
    EXPECT_FALSE(FitsProcessCreation(PathOf(kLongestPath + 1) + L" a", L""));
    EXPECT_FALSE(FitsProcessCreation(program, PathOf(kLongestPath + 1)));
}

}  // namespace
}  // namespace orvelta::test
