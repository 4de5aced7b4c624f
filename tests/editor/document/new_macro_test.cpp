#include "editor/document/new_macro.h"

#include "tests/editor/document/document_fixture.h"
#include "tests/support/stored_items.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class NewMacroTest : public DocumentTest {
protected:
    bool Create(const std::wstring& path) {
        return editor::CreateWholeMacro(path, {.items = {{.module = L"End", .file = L"new"}}, .counter = 1},
                                        workspace, user);
    }

    static std::vector<RegValue> ValuesOf(const std::wstring& name) {
        return EnumRegValues(HKEY_CURRENT_USER, Concat(kMacrosKey, L'\\', name));
    }
};

TEST_F(NewMacroTest, ANameThatNoPointerFileCanHoldIsRefusedWhenItIsChosen) {
    user.files = {ScratchPath(L"notes.txt"), PathOf(L"\u65E5\u672C"), PathOf(L" A"), PathOf(L"A")};
    EXPECT_EQ(editor::AskForNewMacroFile(user), PathOf(L"A"));
    EXPECT_THAT(user.heard, SizeIs(3));
    EXPECT_THAT(FolderEntries(ScratchFolder()), IsEmpty());
}

TEST_F(NewMacroTest, NothingOfAnOverwrittenNamesakeIsKept) {
    StartWithTabs({L"A"});
    AddAutomaticStarts(L"A");
    ASSERT_TRUE(StoredMacro(L"A").WriteFlag(MacroValue::Favorite, true));

    EXPECT_TRUE(Create(PathOf(L"A")));
    EXPECT_THAT(StoredItems(L"A"), ElementsAre(L"Apps0 new"));
    EXPECT_THAT(ValuesOf(L"A"),
                testing::UnorderedElementsAre(RegValue{L"Name", L"A"}, RegValue{L"Path", PathOf(L"A")},
                                              RegValue{L"AppsCounter", L"1"}));
    ExpectNoAutomaticStarts(L"A");
    EXPECT_EQ(workspace.Rows().AllItems().at(0).file, L"new");
}

// A renamed file still opens its macro, so it is that macro's file.
TEST_F(NewMacroTest, NoMacroButTheOneNamedAfterTheFileIsReplacedNorLosesItsFile) {
    StartWithTabs({L"A", L"B"});
    EXPECT_FALSE(Create(WriteScratchFile(L"other\\b.ovx", "A")));
    EXPECT_THAT(user.heard, ElementsAre(HasSubstr(L"already used")));
    EXPECT_THAT(StoredItems(L"B"), ElementsAre(L"Apps1 B"));

    ASSERT_TRUE(MoveFileW(PathOf(L"A").c_str(), PathOf(L"Renamed").c_str()));
    EXPECT_FALSE(Create(PathOf(L"Renamed")));
    EXPECT_EQ(user.heard.back(),
              Quoted(PathOf(L"Renamed")) +
                  L" is the file of another macro. Please, choose another name or folder.");
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"A", L"B"));
    EXPECT_THAT(StoredItems(L"A"), ElementsAre(L"Apps1 A"));
    EXPECT_EQ(StoredMacro(L"A").Read(MacroValue::Path), PathOf(L"A"));
    EXPECT_THAT(Tabs(), ElementsAre(L"A", L"B"));
    EXPECT_EQ(GetFile(PathOf(L"Renamed")), L"A");
}

TEST_F(NewMacroTest, WhenTheRegistryRefusesFilesAndMacrosStayAsTheyWere) {
    // No ordinary key can be made below a volatile one.
    KeyHandle macros;
    ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, kProductKey));
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kMacrosKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_READ,
                              nullptr, macros.Put(), nullptr),
              ERROR_SUCCESS);
    MakeVolatileMacroKey(L"A");
    ASSERT_TRUE(StoredMacro(L"A").Write(MacroValue::AppsCounter, L"7") &&
                StoredMacro(L"A").WriteFlag(MacroValue::Confirmation, true));
    const std::vector<RegValue> before = ValuesOf(L"A");

    // The second file names a macro that is gone, so that it is nobody's.
    for (const auto& [file, bytes] : {std::pair{L"A.ovx", "A "}, std::pair{L"Renamed.ovx", "Gone "}}) {
        EXPECT_FALSE(Create(WriteScratchFile(file, bytes)));
        EXPECT_EQ(ReadFileBytes(ScratchPath(file)), bytes);
    }
    EXPECT_FALSE(Create(PathOf(L"Fresh")));

    EXPECT_THAT(user.heard, testing::AllOf(SizeIs(3), testing::Each(HasSubstr(L"could not be written"))));
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"A.ovx", L"Renamed.ovx"));
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"A"));
    EXPECT_THAT(ValuesOf(L"A"), testing::UnorderedElementsAreArray(before));
}

}  // namespace
}  // namespace orvelta::test
