#include "common/system/file_types.h"

#include <gmock/gmock.h>

#include <map>

#include "common/system/installation.h"
#include "common/system/registry.h"
#include "common/system/shell.h"
#include "tests/common/system/box_catcher.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

using testing::IsEmpty;

const std::wstring kUserClasses = LR"(Software\Classes\)";
const TextList kTopKeys{L".ovx", L".ovq", L"Orvelta Extension", L"Orvelta Backup File"};

using Layout = std::map<std::wstring, std::optional<std::wstring>>;

Layout ReadLayout(HKEY root, const std::wstring& prefix = {}) {
    Layout layout;
    for (const std::wstring& top : kTopKeys) {
        for (const std::wstring& path : CollectRegKeyTree(root, prefix + top)) {
            if (RegKeyExists(root, path)) {
                layout[path.substr(prefix.size())] = FindRegString(root, path, L"");
            }
        }
    }
    return layout;
}

Layout FullLayout() {
    const std::wstring folder = GetInstallFolder();
    return {
        {L".ovx", L"Orvelta Extension"},
        {L"Orvelta Extension", L"Orvelta"},
        {LR"(Orvelta Extension\DefaultIcon)", folder + L"ovx.ico"},
        {LR"(Orvelta Extension\shell)", std::nullopt},
        {LR"(Orvelta Extension\shell\open)", std::nullopt},
        {LR"(Orvelta Extension\shell\open\command)", L'"' + folder + LR"(ovplay.exe" "%1")"},
        {LR"(Orvelta Extension\shell\Edit with Orvelta)", std::nullopt},
        {LR"(Orvelta Extension\shell\Edit with Orvelta\command)", L'"' + folder + LR"(Orvelta.exe" "%1")"},
        {L".ovq", L"Orvelta Backup File"},
        {L"Orvelta Backup File", L"Orvelta Backup"},
        {LR"(Orvelta Backup File\DefaultIcon)", folder + L"ovq.ico"},
    };
}

// Makes a hive refuse every new key, by putting a volatile key in its place: that takes no lasting sub keys.
class RefusingHive {
public:
    explicit RefusingHive(HKEY hive) : hive_(hive) {
        KeyHandle key;
        EXPECT_TRUE(CreateRegKey(HKEY_LOCAL_MACHINE, LR"(Software\Orvelta)"));
        EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, LR"(Software\Orvelta\Refusing)", 0, nullptr,
                                  REG_OPTION_VOLATILE, KEY_READ, nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegOverridePredefKey(hive, key.Get()), ERROR_SUCCESS);
    }
    ~RefusingHive() { RegOverridePredefKey(hive_, nullptr); }

private:
    HKEY hive_;
};

class FileTypes : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(boxes_.Take(), IsEmpty());
        for (const std::wstring& top : kTopKeys) {
            EXPECT_TRUE(DeleteRegKeyTree(HKEY_CURRENT_USER, kUserClasses + top));
            EXPECT_TRUE(DeleteRegKeyTree(HKEY_CLASSES_ROOT, top));
        }
    }

    BoxCatcher boxes_;
};

TEST_F(FileTypes, GoIntoTheClassesRootAndRepairWhatIsThere) {
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, L".ovx", L"", L"Some Other Type"));
    EXPECT_TRUE(AssociateFileTypes());
    EXPECT_TRUE(AssociateFileTypes());
    EXPECT_EQ(ReadLayout(HKEY_CLASSES_ROOT), FullLayout());
    EXPECT_THAT(ReadLayout(HKEY_CURRENT_USER, kUserClasses), IsEmpty());
}

TEST_F(FileTypes, GoToTheUserWhereTheClassesRootRefuses) {
    const RefusingHive classes(HKEY_CLASSES_ROOT);
    EXPECT_TRUE(AssociateFileTypes());
    EXPECT_EQ(ReadLayout(HKEY_CURRENT_USER, kUserClasses), FullLayout());
    EXPECT_TRUE(HasEditVerb());
}

TEST_F(FileTypes, TheBoxesAppearWhenBothRefuse) {
    const RefusingHive classes(HKEY_CLASSES_ROOT);
    const RefusingHive user(HKEY_CURRENT_USER);
    EXPECT_FALSE(AssociateFileTypes());
    const std::wstring key = L"Orvelta: Error: Creating Key!";
    const std::wstring value = L"Orvelta: Error Setting String Value!";
    EXPECT_EQ(boxes_.Take(), (TextList{key, value, key, key, key, value, key, value}));
}

TEST_F(FileTypes, TheEditVerbIsRemovedFromBothHivesAndNothingWithIt) {
    ASSERT_TRUE(AssociateFileTypes());
    {
        const RefusingHive classes(HKEY_CLASSES_ROOT);
        ASSERT_TRUE(AddEditVerb());
    }
    EXPECT_TRUE(RemoveEditVerb());
    EXPECT_FALSE(HasEditVerb());
    EXPECT_EQ(ReadLayout(HKEY_CLASSES_ROOT).size(), FullLayout().size() - 2);
    EXPECT_TRUE(RemoveEditVerb());

    EXPECT_TRUE(AddEditVerb());
    EXPECT_TRUE(HasEditVerb());
    EXPECT_EQ(ReadLayout(HKEY_CLASSES_ROOT), FullLayout());
}

TEST_F(FileTypes, TheShellHandsTheQuotedFileToEachVerbsProgram) {
    const std::wstring file = WriteScratchFile(L"my macro.ovx");
    const Probe opener(L"the opener.exe");
    const Probe inspector(L"the inspector.exe");

    EXPECT_FALSE(AddExtensionVerb(L".ovx", L"Inspect", inspector.Path()));
    ASSERT_TRUE(AssociateExtensionWithOpen({L".ovx", L"Orvelta Extension", L"Orvelta", L""}, opener.Path()));
    ASSERT_TRUE(ShellOpen(file));
    EXPECT_EQ(opener.WaitForStart().arguments, Quoted(file));

    ASSERT_TRUE(AddExtensionVerb(L".ovx", L"Inspect", inspector.Path()));
    ASSERT_TRUE(ShellExecuteFile(file, SW_SHOWNORMAL, L"", L"", L"Inspect", nullptr));
    EXPECT_EQ(inspector.WaitForStart().arguments, Quoted(file));
}

}  // namespace
}  // namespace orvelta::test
