#include "editor/document/backup/backup.h"

#include <gmock/gmock.h>

#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "editor/document/backup/stored_tree.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

using namespace editor;
using namespace testing;

const MacroItem kAlert{.id = L"Apps1",
                       .module = L"Command",
                       .file = L"Alert",
                       .command = L"\"C:\\new\\\" \u4e2d\U0001F600",
                       .target = L"one\r\n\r\n[two]\nthree\r"};

class BackupTest : public Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StoredMacro(name).AddItem(kAlert));
        ASSERT_TRUE(StoredMacro(L"Other").AddItem(kAlert));
    }

    // Without the marks that rewrites of items leave, which say nothing of what the macros hold.
    static KeyTree Store() {
        KeyTree store = StoredTree(Hive::User, kProductKey).Read().value();
        std::erase_if(store, [](const TreeKey& key) { return key.path.starts_with(L"\\Rewrites"); });
        return store;
    }
    std::string FileBytes() const { return ReadFileBytes(path).value_or(""); }

    const std::wstring name = L"Caf\u00e9 [1]";
    const std::wstring path = ScratchPath(L"macros.ovq");
    const RegistryEditor real;
    const RegistryEditor missing{ScratchPath(L"none.exe")};
    // It starts, does nothing and reports success.
    const RegistryEditor idle{Probe().Path()};
};

TEST_F(BackupTest, BringsOneMacroBackWithOrWithoutTheRegistryEditor) {
    const KeyTree before = Store();
    for (const RegistryEditor* writer : {&real, &missing, &idle}) {
        for (const RegistryEditor* reader : {&real, &missing}) {
            ASSERT_TRUE(WriteBackup(path, name, *writer));
            EXPECT_THAT(FileBytes(), AllOf(StartsWith("\xFF\xFE"), EndsWith("\r\nCaf\xE9 [1]")));
            ASSERT_TRUE(StoredMacro(name).RemoveItem(L"Apps1") &&
                        StoredMacro(name).AddItem({.module = L"End"}));

            EXPECT_EQ(RestoreBackup(ReadBackup(path).value(), *reader), RestoreResult::Restored);
            EXPECT_THAT(StoredMacro(name).ReadItems(), ElementsAre(kAlert));
            EXPECT_EQ(Store(), before);
        }
    }
}

TEST_F(BackupTest, KeepsWhatTheRegistryEditorExportedUnlessItLostSomething) {
    ASSERT_TRUE(StoredMacro(L"Plain").AddItem({.module = L"End"}));
    const std::wstring key = KeyOfSubject(L"Plain").value();
    ASSERT_TRUE(WriteBackup(path, L"Plain"));
    EXPECT_EQ(FileBytes(), real.Export(key).value() + "\r\nPlain");

    // Not even in memory does a NUL follow this text.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Name", REG_SZ, L"Plain!", 10), ERROR_SUCCESS);
    ASSERT_TRUE(WriteBackup(path, L"Plain"));
    ASSERT_EQ(RestoreBackup(ReadBackup(path).value()), RestoreResult::Restored);
    EXPECT_EQ(StoredMacro(L"Plain").Read(MacroValue::Name), L"Plain");
}

TEST_F(BackupTest, PutsTheEarlierMacrosBackWhenTheImportFails) {
    ASSERT_TRUE(WriteBackup(path, std::nullopt));
    ASSERT_TRUE(StoredMacro(L"Newer").AddItem(kAlert));
    const DWORD number = 7;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kMacrosKey, L"Foreign", REG_DWORD, &number, sizeof number),
              ERROR_SUCCESS);
    const KeyTree before = Store();

    EXPECT_EQ(RestoreBackup(ReadBackup(path).value(), idle), RestoreResult::Failed);
    EXPECT_EQ(Store(), before);
    EXPECT_THAT(StoredMacro(L"Newer").ReadItems(), ElementsAre(kAlert));
    EXPECT_EQ(GetRegValueText(HKEY_CURRENT_USER, kMacrosKey, L"Foreign"), L"7");
}

TEST_F(BackupTest, LeavesTheOldFileWhenNoGoodBackupCanBeMade) {
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    ASSERT_TRUE(StoredMacro(kAllMacros).AddItem(kAlert) && StoredMacro(L"\u4e2d").AddItem(kAlert));
    for (const wchar_t* macro : {L"Missing", L"", kAllMacros, L"\u4e2d"}) {
        EXPECT_FALSE(WriteBackup(path, macro)) << ToUtf8(macro);
        EXPECT_EQ(FileBytes(), "old");
    }
}

TEST_F(BackupTest, KeepsANameWithAQuoteOffTheCommandLine) {
    const Probe probe(L"regedit.exe");
    ASSERT_TRUE(StoredMacro(L"a\" /s \"b").AddItem(kAlert));
    EXPECT_TRUE(WriteBackup(path, L"a\" /s \"b", RegistryEditor(probe.Path())));
    EXPECT_THAT(probe.Starts(), IsEmpty());
}

}  // namespace
}  // namespace orvelta::test
