#include "common/system/file_identity.h"

#include <windows.h>

#include <gmock/gmock.h>

#include "common/system/system_paths.h"
#include "tests/support/folders.h"
#include "tests/support/path_aliases.h"

namespace orvelta::test {
namespace {

TEST(FileIdentity, APathIsKnownByWhereItLeadsHoweverItIsSpelled) {
    const std::wstring file = WriteScratchFile(L"Other Macro.ovx", "x");
    const std::wstring missing = ScratchPath(L"Missing Macro.ovx");
    const std::wstring hardLink = ScratchPath(L"Hard.ovx");
    ASSERT_TRUE(CreateHardLinkW(hardLink.c_str(), file.c_str(), nullptr));
    const FolderLink link(LR"(C:\lnk)", ScratchFolder());
    const DriveLetter drive(L'M', ScratchFolder());

    const std::pair<std::wstring, TextList> spellings[] = {
        {file,
         {GetShortPath(file), ToUpper(file), ScratchPath(LR"(..\My Files\Other Macro.ovx)"),
          LR"(C:\lnk\Other Macro.ovx)", drive.Root() + L"Other Macro.ovx", hardLink}},
        {missing,
         {GetShortPath(ScratchFolder()) + L"missing macro.OVX", ScratchPath(LR"(.\Missing Macro.ovx. )"),
          LR"(C:\lnk\Missing Macro.ovx)", drive.Root() + L"Missing Macro.ovx"}},
    };
    for (const auto& [path, sames] : spellings) {
        for (const std::wstring& same : sames) {
            EXPECT_TRUE(IsSameFile(path, same)) << same;
            EXPECT_TRUE(IsSameFile(same, path)) << same;
        }
    }
    for (const std::wstring& other : {missing, ScratchPath(L"Other Macro"), std::wstring(LR"(C:\lnk)"),
                                      drive.Root() + LR"(My Files\Other Macro.ovx)", std::wstring()}) {
        EXPECT_FALSE(IsSameFile(file, other)) << other;
    }
    EXPECT_FALSE(IsSameFile(L"", L""));
}

}  // namespace
}  // namespace orvelta::test
