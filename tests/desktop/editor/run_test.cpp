#include <gmock/gmock.h>

#include "common/store/favorites.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "common/system/tray_launcher.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/macro_file_type.h"

namespace orvelta::test {
namespace {

MacroItem MakeFolder(const std::wstring& name) {
    return {.module = L"Explorer", .file = name, .command = L"New Folder", .target = ScratchFolder()};
}

bool IsMade(const std::wstring& name) {
    return FolderExists(ScratchPath(name));
}

Program WaitForTrayLauncher() {
    Program launcher(WaitForHiddenWindow(kTrayWindowTitle).ProcessId());
    EXPECT_EVENTUALLY(ReadSetting(Setting::Tray), L"On");
    return launcher;
}

TEST(EditorRun, RunsTheTickedItemsThroughTheFileType) {
    const Editor editor(StoreMacroFile(L"Daily jobs", {MakeFolder(L"unticked"), MakeFolder(L"ticked")}));
    editor.List().ClickTick(0);
    ToolBar(editor).Click(L"Run");
    EXPECT_TRUE(WaitFor([] { return IsMade(L"ticked"); }));
    EXPECT_FALSE(IsMade(L"unticked"));
}

TEST(EditorRun, AnEmptyMacroIsRefusedAndTheEditorStays) {
    const Editor editor;
    editor.Command({L"File", L"Run", L"Run and Exit"});
    EXPECT_EQ(AnswerMessage(), L"The Macro was not configured!");
    editor.CatchUp();
    EXPECT_TRUE(editor.IsVisible());
    EXPECT_FALSE(IsProgramRunning(L"ovplay.exe"));
}

TEST(EditorRun, ARepairedFileTypeRunsMacrosAgain) {
    const Editor editor(StoreMacroFile(L"Daily", {MakeFolder(L"made")}));
    ASSERT_TRUE(DeleteRegKeyTree(HKEY_CLASSES_ROOT, L"Orvelta Extension"));
    editor.Command({L"Tools", L"File association"});
    EXPECT_EQ(AnswerMessage(IDYES), L"Repair Orvelta file association?");
    EXPECT_EQ(AnswerMessage(), L"Orvelta file association was repaired!");

    editor.Command({L"File", L"Run", L"Run and Miniminize"});
    EXPECT_TRUE(WaitFor([&] { return IsMade(L"made") && IsIconic(editor.Handle()); }));
}

TEST(EditorRun, ANewTrayLauncherTakesOverFromTheOldOne) {
    const Program started(Installed(L"ovnotify.exe"));
    const Program first = WaitForTrayLauncher();
    const Editor editor(StoreMacroFile(L"Daily", {MakeFolder(L"made")}));
    ASSERT_TRUE(AddFavorite(L"Daily", L"Ctrl+F1"));

    editor.Command({L"Favorites", L"Remove from Favorites"});
    AnswerMessage(IDYES);
    AnswerMessage();
    first.WaitForExit();
    const Program second = WaitForTrayLauncher();

    editor.Command({L"File", L"Run", L"Run and Tray"});
    editor.Process().WaitForExit();
    second.WaitForExit();
    const Program third = WaitForTrayLauncher();
    EXPECT_TRUE(WaitFor([] { return IsMade(L"made"); }));
}

struct RunCommand {
    const wchar_t* caption;
    // Whether the editor has stepped aside as this command asks.
    bool (*steppedAside)(const Editor&);
};

constexpr RunCommand kRunCommands[] = {
    {L"Run (default)", [](const Editor& editor) { return IsWindowVisible(editor.Handle()) != FALSE; }},
    {L"Run and Miniminize", [](const Editor& editor) { return IsIconic(editor.Handle()) != FALSE; }},
    {L"Run and Exit", [](const Editor& editor) { return !editor.Process().IsRunning(); }},
    {L"Run and Tray",
     [](const Editor& editor) {
         return !editor.Process().IsRunning() && ReadSetting(Setting::Tray) == L"On";
     }},
};

TEST(EditorRun, RunsWithTheInstalledRunnerWhenTheFileTypeIsGoneOrTaken) {
    const Probe other(L"other.exe");
    int made = 0;
    for (void (*breakFileType)(const Probe&) : kBrokenFileTypes) {
        for (const RunCommand& run : kRunCommands) {
            SCOPED_TRACE(run.caption);
            ASSERT_TRUE(WriteSetting(Setting::Tray, L"Off"));
            const std::wstring folder = std::to_wstring(++made);
            const Editor editor(StoreMacroFile(L"Daily", {MakeFolder(folder)}));
            breakFileType(other);
            editor.Command({L"File", L"Run", run.caption});
            EXPECT_TRUE(WaitFor([&] { return IsMade(folder) && run.steppedAside(editor); }));
            EXPECT_THAT(other.Starts(), testing::IsEmpty());
            EndStartedPrograms();
        }
    }
}

TEST(EditorRun, SaysWhyWhenNoRunnerCanBeStartedAndTheEditorStays) {
    ASSERT_TRUE(RemoveFile(Installed(L"ovplay.exe")));
    const Editor editor(StoreMacroFile(L"Daily", {MakeFolder(L"made")}));
    for (const RunCommand& run : kRunCommands) {
        SCOPED_TRACE(run.caption);
        editor.Command({L"File", L"Run", run.caption});
        const MessageDialog box;
        EXPECT_EQ(box.Message(), RunFailure(L"Daily.ovx", ERROR_FILE_NOT_FOUND));
        if (run.caption == kRunCommands[0].caption) {
            Screenshot(L"run_failed", box);
        }
        box.Answer(IDOK);
        editor.CatchUp();
        EXPECT_TRUE(editor.Process().IsRunning());
        EXPECT_TRUE(IsWindowVisible(editor.Handle()) && !IsIconic(editor.Handle()));
    }
    EXPECT_NE(ReadSetting(Setting::Tray), L"On");
}

// Windows' sentence for it has a place for the program's name.
TEST(EditorRun, NamesARunnerThatIsNoProgramInWindowsOwnSentence) {
    ASSERT_TRUE(WriteFileBytes(Installed(L"ovplay.exe"), "not a program"));
    const Editor editor(StoreMacroFile(L"Daily", {MakeFolder(L"made")}));
    editor.Command({L"File", L"Run", kRunCommands[0].caption});
    const MessageDialog box;
    Screenshot(L"run_failed_no_program", box);
    EXPECT_EQ(box.Message(), RunFailure(L"Daily.ovx", ERROR_BAD_EXE_FORMAT));
    box.Answer(IDOK);
}

}  // namespace
}  // namespace orvelta::test
