#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "common/store/key_names.h"
#include "common/system/files.h"
#include "editor/document/backup/backup.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/desktop/editor/held_rewrite.h"
#include "tests/desktop/editor/wizard_driver.h"
#include "tests/support/stored_items.h"

// Deleting a macro waits for another program's rewrite of it, as a save does, so that the rewrite brings
// nothing of the macro back; and when the wait gives up, nothing is deleted.
namespace orvelta::test {
namespace {

using namespace testing;

constexpr wchar_t kKeyOfM[] = LR"(Software\Orvelta\Macros\M)";

std::wstring NotDeletedMessage(const std::wstring& macro) {
    return Concat(macro, L".ovx was not deleted, because another program has been saving it for too long! ",
                  L"Please, delete it again later.");
}

std::wstring NotReplacedMessage(const std::wstring& macro) {
    return Concat(macro, L".ovx was not replaced, because another program has been saving it for too long! ",
                  L"Please, try again later.");
}

void DeleteInManager(const Editor& editor) {
    editor.Command({L"Tools", L"Manager"});
    const Window manager = WaitForWindow(L"Macro Manager");
    const ListView list(manager);
    list.Select(list.RowOf(L"M"));
    Button(manager, L"Delete").Click();
    AnswerMessage(IDYES);
}

// A command that erases the open macro M, which holds kItemsOfM, and so waits for the rewrite of M.
struct ErasingCommand {
    const char* name;
    std::wstring (*message)(const std::wstring& macro);
    void (*start)(const Editor& editor);
};

const ErasingCommand kErasingCommands[] = {
    {"FileMenusDelete", NotDeletedMessage,
     [](const Editor& editor) {
         editor.Command({L"File", L"Delete"});
         AnswerMessage(IDYES);
     }},
    {"ManagersDelete", NotDeletedMessage, DeleteInManager},
    // A new macro over the file of M, which is the macro of that name.
    {"NewMacroOverItsFile", NotReplacedMessage,
     [](const Editor& editor) {
         editor.Command({L"File", L"New"});
         ReplaceFile(MacroFilePath(L"M"));
     }},
    // Of a backup that holds another macro as it was before, and not M. A restore fails as a whole.
    {"RestoreOfAllMacrosThatLackIt", NotSavedMessage,
     [](const Editor& editor) {
         editor.Command({L"Tools", L"Backup", L"Restore Backup"});
         FileDialog().Choose(ScratchPath(L"others.ovq"));
         AnswerMessage(IDYES);
     }},
};

class HeldErase : public TestWithParam<ErasingCommand> {};

TEST_P(HeldErase, AnEraseThatGivesUpWaitingSaysSoAndErasesNothing) {
    StoreMacroFile(L"Other", {EndItem(L"earlier")});
    ASSERT_TRUE(editor::WriteBackup(ScratchPath(L"others.ovq"), std::nullopt));
    StoreMacroFile(L"Other", {EndItem(L"later")});
    const std::wstring path = StoreMacroFile(L"M", kItemsOfM);
    ASSERT_TRUE(StoredMacro(L"M").WriteFlag(MacroValue::Start, true));
    const TextList stored = StoredFilesOfM();
    const Editor editor(path);
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemsOfM.size());
    HoldRewrite(L"M");

    GetParam().start(editor);
    WaitForBoxOfGivingUp();
    const MessageDialog box;
    const std::string name = GetParam().name;
    Screenshot(L"held_erase_" + std::wstring(name.begin(), name.end()), box);
    EXPECT_EQ(box.Message(), GetParam().message(L"M"));
    box.Answer(IDOK);
    EXPECT_EQ(StoredFilesOfM(), stored);
    EXPECT_EQ(GetFile(path), L"M");
    EXPECT_EQ(StoredMacro(L"M").Read(MacroValue::Path), path);
    EXPECT_TRUE(StoredMacro(L"M").ReadFlag(MacroValue::Start));
    EXPECT_THAT(StoredMacro(L"Other").ReadItems(), ElementsAre(Field(&MacroItem::file, L"later")));
    EXPECT_THAT(editor.Tabs().Captions(), Contains(L"M.ovx"));
}

INSTANTIATE_TEST_SUITE_P(Commands, HeldErase, ValuesIn(kErasingCommands),
                         [](const auto& command) { return std::string(command.param.name); });

// The other program is this test again, and its rewrite goes on once the editor has begun to delete M.
TEST(HeldErase, ADeleteWaitsForAnotherProgramsRewriteAndThenErasesTheWholeMacro) {
    const std::wstring path = StoreMacroFile(L"M", kItemsOfM);
    const Editor editor(path);
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemsOfM.size());
    std::vector<MacroItem> later{EndItem(L"c"), EndItem(L"d"), EndItem(L"e")};
    for (size_t item = 0; item < later.size(); ++item) {
        later[item].id = Concat(L"Apps", std::to_wstring(item + 1));
    }
    std::atomic<bool> writing = false;
    bool rewritten = false;
    std::thread writer([&] {
        rewritten = StoredMacro(L"M").RewriteStaged([&] {
            writing = StageItemKeys(HKEY_CURRENT_USER, kKeyOfM, later, 0, 1);
            std::ignore = WaitFor([&] { return !StoredMacro(L"M").Exists() || editor.IsBusy(); });
            return StageItemKeys(HKEY_CURRENT_USER, kKeyOfM, later, 1, kItemKeyNames.size());
        });
    });
    ASSERT_TRUE(WaitFor([&] { return writing.load(); }));

    editor.Command({L"File", L"Delete"});
    AnswerMessage(IDYES);
    writer.join();
    EXPECT_TRUE(rewritten);
    EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
    editor.CatchUp();
    EXPECT_FALSE(IsMessageShown());
    EXPECT_FALSE(StoredMacro(L"M").Exists());
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace orvelta::test
