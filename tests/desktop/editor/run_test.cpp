#include <gmock/gmock.h>

#include "common/store/favorites.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "common/system/tray_launcher.h"
#include "tests/desktop/editor/editor_driver.h"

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

}  // namespace
}  // namespace orvelta::test
