#include "common/system/tray_launcher.h"

#include "common/store/favorites.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"
#include "tests/desktop/resident/resident_program.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Running it leaves its name as a mark.
void StoreMarker(const std::wstring& name) {
    const StoredMacro macro(name);
    const std::wstring pointer = WriteScratchFile(MacroCaption(name));
    ASSERT_TRUE(macro.AddItem(Mark(name)) && macro.Write(MacroValue::Path, pointer) &&
                WritePointerFile(pointer, name));
}

void StoreFavorite(const std::wstring& name, const std::wstring& hotKey) {
    StoreMarker(name);
    ASSERT_TRUE(AddFavorite(name, hotKey));
}

bool IsTaken(Keys keys) {
    const bool free = RegisterHotKey(nullptr, 1, keys.modifiers, keys.key);
    UnregisterHotKey(nullptr, 1);
    return !free;
}

// The icon is the last thing that a starting launcher sets up.
Program StartLauncher(std::wstring_view arguments = {}) {
    Program launcher(Installed(L"ovnotify.exe"), arguments);
    EXPECT_EQ(TrayIcon(launcher).Tip(), L"Orvelta");
    return launcher;
}

class TrayLauncher : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            AssociateExtensionWithOpen({L".ovx", L"TestMacro", L"Macro", L""}, Installed(L"ovplay.exe")));
    }
};

TEST_F(TrayLauncher, RunsFavoritesAndRecentMacrosFromItsMenu) {
    StoreFavorite(L"Archive", L"Shift+F3");
    StoreFavorite(L"Bed & breakfast", L"Ctrl+F10");
    StoreFavorite(L"Keyless", L"");
    StoreMarker(L"Q&A");
    ASSERT_TRUE(WriteNameList(NameList::Recent, {L"Q&A", L"", L"Archive"}));
    const Program launcher = StartLauncher();

    const PopupMenu menu = OpenIconMenu(launcher);
    EXPECT_THAT(menu.Captions(),
                ElementsAre(L"Bed & breakfast.ovx", L"Archive.ovx", L"-", L"Recent Macros", L"-",
                            L"Orvelta Settings...", L"Check for Update", L"Help", L"-", L"Exit"));
    EXPECT_EQ(menu.Entry(L"Archive.ovx").shortcut, L"Shift+F3");
    const PopupMenu recent = menu.Open(L"Recent Macros");
    Screenshot(L"tray menu");
    EXPECT_THAT(recent.Captions(), ElementsAre(L"Q&A.ovx", L"Archive.ovx"));
    recent.Choose(L"Q&A.ovx");
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Q&A"));

    OpenIconMenu(launcher).Choose(L"Bed & breakfast.ovx");
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Bed & breakfast", L"Q&A"));

    OpenIconMenu(launcher).Choose(L"Exit");
    ExpectCleanEnd(launcher);
    EXPECT_EQ(ReadSetting(Setting::Tray), L"Off");
    EXPECT_THAT(TrayBalloons(), IsEmpty());
}

TEST_F(TrayLauncher, RunsAFavoriteFromItsHotKeyThoughAnotherKeyIsTaken) {
    StoreFavorite(L"Archive", L"Ctrl+F1");
    StoreFavorite(L"Backup", L"Shift+F10");
    ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL, VK_F1));
    const Program launcher = StartLauncher();
    UnregisterHotKey(nullptr, 2);
    const Probe typist(L"typist.exe", {.title = L"Typist"});
    const Program typing = typist.Start();

    Press(Shift + VK_F10);
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Backup"));
    EXPECT_THAT(OpenIconMenu(launcher).Captions(),
                ElementsAre(L"Archive.ovx", L"Backup.ovx", L"Orvelta Settings...", L"Check for Update",
                            L"Help", L"-", L"Exit"));
}

// A damaged store or a restored backup may give a favourite any path at all.
TEST_F(TrayLauncher, OpensOnlyAMacroFileForAFavorite) {
    const Probe stranger(L"stranger.exe");
    ASSERT_TRUE(StoredMacro(L"Damaged").Write(MacroValue::Path, stranger.Path()) &&
                AddFavorite(L"Damaged", L"Ctrl+F1"));
    StoreFavorite(L"Archive", L"Ctrl+F2");
    const Program launcher = StartLauncher();
    OpenIconMenu(launcher).Choose(L"stranger.exe");
    Press(Ctrl + VK_F1);
    Press(Ctrl + VK_F2);
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Archive"));
    EXPECT_THAT(stranger.Starts(), IsEmpty());
}

TEST_F(TrayLauncher, StartsTheEditorAndTheUpdateChecker) {
    // The launcher looks for them beside itself.
    const Probe editor(LR"(Orvelta\Orvelta.exe)");
    const Probe update(LR"(Orvelta\update.exe)");
    const std::wstring folder = ScratchPath(LR"(Orvelta\)");
    ASSERT_TRUE(CopyFileW(Installed(L"ovnotify.exe").c_str(), (folder + L"ovnotify.exe").c_str(), TRUE));
    const Program launcher(folder + L"ovnotify.exe");

    OpenIconMenu(launcher).Choose(L"Check for Update");
    EXPECT_EQ(update.WaitForStart().folder, folder);
    OpenIconMenu(launcher).Choose(L"Orvelta Settings...");
    EXPECT_EQ(editor.WaitForStart().folder, folder);
    TrayIcon(launcher).Click(Mouse::Double);
    EXPECT_EVENTUALLY(editor.Starts().size(), 2U);
    Press(Ctrl + VK_F12);
    EXPECT_EVENTUALLY(editor.Starts().size(), 3U);
    EXPECT_TRUE(StaysTrue([&] { return editor.Starts().size() == 3; }, kSeveralTicks));
}

TEST_F(TrayLauncher, KeepsToOneCopyUnlessGivenAnArgument) {
    const Program first = StartLauncher();
    EXPECT_EQ(Program(Installed(L"ovnotify.exe")).WaitForExit(), 0U);
    EXPECT_EQ(ReadSetting(Setting::Tray), L"On");
    EXPECT_TRUE(HasTrayIcon(first));

    const Program second = StartLauncher(L"/go");
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(TrayLauncher, ClosesOnRequestEvenWithItsMenuOpen) {
    const Program launcher = StartLauncher();
    OpenIconMenu(launcher);
    PostMessageW(FindWindowW(nullptr, L"Orvelta Tray Icon"), WM_CLOSE, 0, 0);
    ExpectCleanEnd(launcher);
    EXPECT_EQ(ReadSetting(Setting::Tray), L"Off");
}

TEST_F(TrayLauncher, OutlivesAnEscapeAfterItsMenu) {
    const Program launcher = StartLauncher();
    OpenIconMenu(launcher).Dismiss();

    PostMessageW(WaitForHiddenWindow(L"Orvelta Tray Icon").Handle(), WM_KEYDOWN, VK_ESCAPE, 0);

    OpenIconMenu(launcher);
    EXPECT_EQ(ReadSetting(Setting::Tray), L"On");
}

TEST_F(TrayLauncher, IsOffAfterLogOffAndNeverShowsItsWindow) {
    const Program launcher = StartLauncher();
    const Window window = WaitForHiddenWindow(L"Orvelta Tray Icon");
    ShowWindow(window.Handle(), SW_RESTORE);
    window.CatchUp();
    EXPECT_FALSE(window.IsVisible());

    SendMessageW(window.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ReadSetting(Setting::Tray), L"Off");
}

TEST_F(TrayLauncher, HoldsTheNewHotKeyAfterARestart) {
    // StartTrayLauncher takes the launcher from beside the calling program.
    const std::wstring beside = TestProgramFile(L"ovnotify.exe");
    ASSERT_TRUE(CopyFileW(Installed(L"ovnotify.exe").c_str(), beside.c_str(), FALSE));
    StoreFavorite(L"Archive", L"Ctrl+F1");
    const Program old = StartLauncher();
    EXPECT_TRUE(IsTaken(Ctrl + VK_F1));

    ASSERT_TRUE(AddFavorite(L"Archive", L"Shift+F2"));
    EXPECT_TRUE(WaitFor(CloseTrayLauncher));
    ExpectCleanEnd(old);
    ASSERT_TRUE(StartTrayLauncher(TrayStart::UnlessRunning));
    Program restarted = WaitForProgram(L"ovnotify.exe");
    const TrayIcon icon(restarted);

    EXPECT_EQ(ReadSetting(Setting::Tray), L"On");
    EXPECT_FALSE(IsTaken(Ctrl + VK_F1));
    Press(Shift + VK_F2);
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Archive"));
    restarted.End();
    DeleteFileW(beside.c_str());
}

}  // namespace
}  // namespace orvelta::test
