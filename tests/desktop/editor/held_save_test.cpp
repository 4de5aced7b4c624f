#include <gmock/gmock.h>

#include "common/store/rewrite_mark.h"
#include "common/system/registry.h"
#include "editor/document/backup/backup.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/desktop/editor/held_rewrite.h"
#include "tests/desktop/editor/wizard_driver.h"

// Another program that rewrites a macro hangs. Every command of the editor that waits for it gives up in the
// end, and says so.
namespace orvelta::test {
namespace {

using namespace testing;

void EndRewrite(const std::wstring& macro) {
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kRewritesKey, macro, FormatRewriteMark({.serial = 5})));
}

// Not Post, which waits for the command to end.
void Click(const Editor& editor, const wchar_t* button) {
    EXPECT_EVENTUALLY(ToolBar(editor).Find(button).enabled, true);
    PostMessageW(editor.Handle(), WM_COMMAND, static_cast<WPARAM>(ToolBar(editor).Find(button).command), 0);
}

std::wstring AwaitBoxOfGivingUp() {
    WaitForBoxOfGivingUp();
    return AnswerMessage();
}

// A command on the open macro M, which holds kItemsOfM, whose write waits for the rewrite of `held`.
struct WaitingCommand {
    const char* name;
    const wchar_t* held;
    void (*start)(const Editor& editor);
};

const WaitingCommand kCommands[] = {
    {"SaveAfterAMove", L"M",
     [](const Editor& editor) {
         editor.List().Select(0);
         editor.Command({L"Edit", L"Move Down"});
         Click(editor, L"Save");
     }},
    {"SaveOfCheckMarks", L"M",
     [](const Editor& editor) {
         editor.Command({L"Edit", L"Uncheck All"});
         Click(editor, L"Save");
     }},
    {"SaveAs", L"Copy",
     [](const Editor& editor) {
         editor.Command({L"File", L"Save As..."});
         FileDialog().Choose(MacroFilePath(L"Copy"));
     }},
    {"RestoreOfOneMacro", L"M",
     [](const Editor& editor) {
         editor.Command({L"Tools", L"Backup", L"Restore Backup"});
         FileDialog().Choose(ScratchPath(L"M.ovq"));
         AnswerMessage(IDYES);
     }},
    {"RestoreOfAllMacros", L"M",
     [](const Editor& editor) {
         editor.Command({L"Tools", L"Backup", L"Restore Backup"});
         FileDialog().Choose(ScratchPath(L"all.ovq"));
         AnswerMessage(IDYES);
     }},
    {"WizardsFinish", L"Shot",
     [](const Editor& editor) {
         const Wizard wizard(editor, L"Screen Capture");
         wizard.NameMacro(L"Shot");
         wizard.Pick(L"Save as", ScratchPath(L"shot"));
         wizard.Go(L"Next");
         wizard.Go(L"Next");
         wizard.Click(L"Finish");
     }},
    // Every command of the menus first stores the check marks.
    {"ManagerAfterAnUntick", L"M",
     [](const Editor& editor) {
         editor.Command({L"Edit", L"Uncheck All"});
         editor.Command({L"Tools", L"Manager"});
     }},
};

class HeldRewrite : public TestWithParam<WaitingCommand> {};

TEST_P(HeldRewrite, ACommandThatGivesUpWaitingSaysSoAndKeepsTheChange) {
    const std::wstring path = StoreMacroFile(L"M", kItemsOfM);
    ASSERT_TRUE(editor::WriteBackup(ScratchPath(L"M.ovq"), L"M") &&
                editor::WriteBackup(ScratchPath(L"all.ovq"), std::nullopt));
    const TextList stored = StoredFilesOfM();
    const Editor editor(path);
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemsOfM.size());
    HoldRewrite(GetParam().held);

    GetParam().start(editor);
    WaitForBoxOfGivingUp();
    const MessageDialog box;
    Screenshot(Concat(L"held_rewrite_", GetParam().held), box);
    EXPECT_EQ(box.Message(), NotSavedMessage(GetParam().held));
    box.Answer(IDOK);
    EXPECT_EQ(StoredFilesOfM(), stored);
    EXPECT_FALSE(StoredMacro(L"Copy").Exists());
    EXPECT_FALSE(StoredMacro(L"Shot").Exists());
}

INSTANTIATE_TEST_SUITE_P(Commands, HeldRewrite, ValuesIn(kCommands),
                         [](const auto& command) { return std::string(command.param.name); });

// Once the other program is done, the same Save stores what the window still shows.
TEST(HeldRewrite, TheChangeThatWasNotSavedIsSavedByTheNextSave) {
    const Editor editor(StoreMacroFile(L"M", kItemsOfM));
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemsOfM.size());
    HoldRewrite(L"M");
    editor.List().Select(0);
    editor.Command({L"Edit", L"Move Down"});
    editor.List().SetTicked(0, false);
    Click(editor, L"Save");
    EXPECT_EQ(AwaitBoxOfGivingUp(), NotSavedMessage(L"M"));
    EXPECT_EQ(editor.Tasks(), TextList({L"End: b", L"End: a"}));

    EndRewrite(L"M");
    Click(editor, L"Save");
    EXPECT_EVENTUALLY(StoredFilesOfM(), ElementsAre(L"b skipped", L"a"));
    editor.CatchUp();
    EXPECT_FALSE(IsMessageShown());
}

}  // namespace
}  // namespace orvelta::test
