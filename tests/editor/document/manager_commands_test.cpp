#include "editor/document/manager_commands.h"

#include <windows.h>

#include <shlobj.h>

#include "common/system/system_paths.h"
#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using namespace testing;
using editor::ManagedMacro;

using ManagerCommandsTest = DocumentTest;

TEST_F(ManagerCommandsTest, ListsEveryMacroButTheCurrentScratchMacro) {
    StartWithScratchItems({L"a"});
    StoreMacros({L"Good", L"Lost"});
    AddEndItems(L"Pathless", {L"a"});
    ASSERT_TRUE(RemoveFile(PathOf(L"Lost")));
    // Windows opens the device there, which is no file.
    ASSERT_TRUE(StoredMacro(L"Device").Write(MacroValue::Path, PathOf(L"NUL")));

    EXPECT_THAT(ListManagedMacros(workspace), ElementsAre(ManagedMacro{L"Device", PathOf(L"NUL"), false},
                                                          ManagedMacro{L"Good", PathOf(L"Good"), true},
                                                          ManagedMacro{L"Lost", PathOf(L"Lost"), false},
                                                          ManagedMacro{L"Pathless", L"", false}));
}

TEST_F(ManagerCommandsTest, RepairSaysWhyAPathIsOfNoUse) {
    AddEndItems(L"Lost", {L"a"});
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"", L"It has no path."},
        {L"Lost.ovx", L"is not the full path of a macro file."},
        {ScratchPath(L"new\\Lost.bat"), L"is not the full path of a macro file."},
        {WriteScratchFile(L"file") + L"\\Lost.ovx", L"could not be written."},
        {GetSpecialFolder(CSIDL_STARTUP) + L"\\Lost.ovx", L"would run the macro at every logon."},
        {LR"(\\host\share\Lost.ovx)", L"is a network or device path."},
    };
    for (const auto& [path, reason] : cases) {
        user.answers = {true};
        EXPECT_FALSE(RepairMacro({L"Lost", path}, user));
        EXPECT_THAT(user.heard.back(), AllOf(StartsWith(L"Lost.ovx cannot be repaired. "), EndsWith(reason)));
    }
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"file"));
}

// Another window may have deleted it since the manager read the store.
TEST_F(ManagerCommandsTest, RepairWritesNoFileForAMacroThatIsGone) {
    user.answers = {true};
    EXPECT_FALSE(RepairMacro({L"Lost", ScratchPath(L"Lost.ovx")}, user));
    EXPECT_EQ(user.heard.back(), L"Lost.ovx cannot be repaired. It has been deleted meanwhile.");
    EXPECT_THAT(FolderEntries(ScratchFolder()), IsEmpty());
}

}  // namespace
}  // namespace orvelta::test
