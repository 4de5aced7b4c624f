#include <gmock/gmock.h>

#include "common/system/files.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// A new user's first hour with the shipped folder. Nothing here touches the store: it all goes through
// windows.
class Journey : public testing::Test {
protected:
    // The tip of the day greets every start.
    void MeetTheEditor() {
        const Window tip = WaitForWindow(L"Tip of the day...");
        tip.Close();
        tip.WaitUntilGone();
        editor = WaitForWindowStarting(L"Orvelta - ");
    }

    Window AddTask(const std::wstring& kind) const {
        Button(editor, kind).RealClick();
        return WaitForWindow(kind);
    }

    static void Finish(const Window& dialog, const wchar_t* button) {
        Button(dialog, button).Click();
        dialog.WaitUntilGone();
    }

    void BuildTheMacro() const {
        Window dialog = AddTask(L"Explorer");
        ComboBox(dialog, L"1.").Choose(L"New Folder");
        TextBox(dialog, L"3.").SetText(ScratchFolder());
        TextBox(dialog, L"4.").SetText(L"Reports");
        Finish(dialog, L"Add and Close");

        dialog = AddTask(L"Start application or file");
        TextBox(dialog, L"1.").SetText(mail.Path());
        Finish(dialog, L"Add and Close");

        dialog = AddTask(L"Run options");
        Button(dialog, L"Notify when done").SetChecked(true);
        Finish(dialog, L"Ok");
    }

    void ExpectTheMacroToRun() {
        EXPECT_EQ(AnswerMessage(), L"\"Morning.ovx\" was finished!");
        ++runs;
        EXPECT_EVENTUALLY(mail.Starts().size(), runs);
        EXPECT_TRUE(RemoveDirectoryW(ScratchPath(L"Reports").c_str()));
    }

    const Probe mail{L"mail.exe"};
    Window editor;
    size_t runs = 0;
};

TEST_F(Journey, FromTheFirstStartToARestoredMacro) {
    const std::wstring macroFile = ScratchPath(L"Morning.ovx");
    Program(Installed(L"Orvelta.exe")).WaitForExit();
    MeetTheEditor();
    BuildTheMacro();

    ChooseMenu(editor, {L"File", L"Save As..."});
    FileDialog().Choose(ScratchPath(L"Morning"));
    EXPECT_EVENTUALLY(editor.Caption(), EndsWith(macroFile));
    ToolBar(editor).Click(L"Run");
    ExpectTheMacroToRun();

    ChooseMenu(editor, {L"Favorites", L"Add to Favorites"});
    const Window favorites = WaitForWindowStarting(L"Adding");
    ComboBox(favorites).Choose(L"Ctrl+F5");
    Button(favorites, L"Add").Click();
    EXPECT_THAT(AnswerMessage(), EndsWith(L"successfully added to favorites."));
    favorites.WaitUntilGone();

    const Program firstEditor(editor.ProcessId());
    ToolBar(editor).Click(L"Tray");
    firstEditor.WaitForExit();
    const Program launcher = WaitForProgram(L"ovnotify.exe");
    const TrayIcon icon(launcher);
    Press(Ctrl + VK_F5);
    ExpectTheMacroToRun();

    icon.Click(Mouse::Double);
    MeetTheEditor();
    ChooseMenu(editor, {L"Tools", L"Backup", L"Current Macro"});
    FileDialog().Choose(ScratchPath(L"Safe"));
    EXPECT_EQ(AnswerMessage(), L"Done!");

    ChooseMenu(editor, {L"File", L"Delete"});
    EXPECT_THAT(AnswerMessage(IDYES), StartsWith(L"Permanently delete"));
    EXPECT_EVENTUALLY(TabStrip(editor).Captions(), ElementsAre(L"New Macro.ovx"));
    EXPECT_FALSE(FileExists(macroFile));

    ChooseMenu(editor, {L"Tools", L"Backup", L"Restore Backup"});
    FileDialog().Choose(ScratchPath(L"Safe.ovq"));
    AnswerMessage(IDYES);
    EXPECT_EQ(AnswerMessage(), L"Morning.ovx successfully restored!");
    EXPECT_EVENTUALLY(editor.Caption(), EndsWith(macroFile));
    EXPECT_TRUE(HasLabel(editor, L"Hot key: Ctrl+F5"));
    ToolBar(editor).Click(L"Run");
    ExpectTheMacroToRun();
}

}  // namespace
}  // namespace orvelta::test
