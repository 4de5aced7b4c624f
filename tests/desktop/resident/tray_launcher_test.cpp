#include "common/system/tray_launcher.h"

#include <cstdio>
#include <numeric>

#include "common/store/favorites.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"
#include "common/system/files.h"
#include "tests/desktop/resident/resident_program.h"
#include "tests/support/macro_file_type.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void StoreMacroFile(const std::wstring& name, const std::vector<MacroItem>& items) {
    const StoredMacro macro(name);
    const std::wstring pointer = WriteScratchFile(MacroCaption(name));
    ASSERT_TRUE(macro.AddItems(items) && macro.Write(MacroValue::Path, pointer) &&
                WritePointerFile(pointer, name));
}

// Running it leaves its name as a mark.
void StoreMarker(const std::wstring& name) {
    StoreMacroFile(name, {Mark(name)});
}

// The stamp that a run of the macro leaves is the macro's name, passed to the probe.
MacroItem StartToStamp(const Probe& stamp, const std::wstring& name) {
    return {.module = L"Start",
            .file = stamp.Path(),
            .command = name,
            .target = L"",
            .window = L"Normal",
            .wait = L"No"};
}

size_t StampsOf(const Probe& stamp, const std::wstring& name) {
    return std::ranges::count(stamp.Starts(), name, &ProbeStart::arguments);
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
    const std::wstring refusal =
        Concat(L"\"stranger.exe\" could not be run.\r\n", Quoted(stranger.Path()), L" is not a macro file.");
    OpenIconMenu(launcher).Choose(L"stranger.exe");
    EXPECT_EQ(AnswerMessage(), refusal);
    Press(Ctrl + VK_F1);
    EXPECT_EQ(AnswerMessage(), refusal);
    Press(Ctrl + VK_F2);
    EXPECT_EVENTUALLY(Marks(), ElementsAre(L"Archive"));
    EXPECT_THAT(stranger.Starts(), IsEmpty());
}

// Two ways to start a favourite, which both start a runner of their own.
void PressCtrlF1(const Program& /*launcher*/) {
    Press(Ctrl + VK_F1);
}

void ChooseArchive(const Program& launcher) {
    OpenIconMenu(launcher).Choose(L"Archive.ovx");
}

constexpr void (*kFavoriteStarts[])(const Program&) = {PressCtrlF1, ChooseArchive};

TEST_F(TrayLauncher, RunsAFavoriteWithTheInstalledRunnerWhenTheFileTypeIsGoneOrTaken) {
    const Probe stamp(L"stamp.exe");
    const Probe other(L"other.exe");
    StoreMacroFile(L"Archive", {StartToStamp(stamp, L"Archive")});
    ASSERT_TRUE(AddFavorite(L"Archive", L"Ctrl+F1"));
    const Program launcher = StartLauncher();
    size_t runs = 0;
    for (void (*breakFileType)(const Probe&) : kBrokenFileTypes) {
        breakFileType(other);
        for (void (*start)(const Program&) : kFavoriteStarts) {
            start(launcher);
            ++runs;
            EXPECT_EVENTUALLY(StampsOf(stamp, L"Archive"), runs);
        }
    }
    EXPECT_THAT(other.Starts(), IsEmpty());
}

// The user learns of every press and choice that starts no run, and the keys stay live while a box is open.
TEST_F(TrayLauncher, SaysWhyNoRunStartedAndKeepsStartingRuns) {
    const Probe stamp(L"stamp.exe");
    StoreMacroFile(L"Archive", {StartToStamp(stamp, L"Archive")});
    ASSERT_TRUE(AddFavorite(L"Archive", L"Ctrl+F1") && WriteNameList(NameList::Recent, {L"Archive"}));
    const Program launcher = StartLauncher();
    const std::wstring runner = Installed(L"ovplay.exe");
    const std::wstring away = runner + L".away";
    ASSERT_TRUE(MoveFileW(runner.c_str(), away.c_str()));

    for (void (*start)(const Program&) : kFavoriteStarts) {
        start(launcher);
        EXPECT_EQ(AnswerMessage(), RunFailure(L"Archive.ovx", ERROR_FILE_NOT_FOUND));
    }
    OpenIconMenu(launcher).Open(L"Recent Macros").Choose(L"Archive.ovx");
    const MessageDialog box;
    Screenshot(L"tray_run_failed", box);
    EXPECT_EQ(box.Message(), RunFailure(L"Archive.ovx", ERROR_FILE_NOT_FOUND));

    ASSERT_TRUE(MoveFileW(away.c_str(), runner.c_str()));
    Press(Ctrl + VK_F1);
    EXPECT_EVENTUALLY(StampsOf(stamp, L"Archive"), 1U);
    EXPECT_TRUE(box.Exists());
    box.Answer(IDOK);
    EXPECT_TRUE(launcher.IsRunning());
    EXPECT_THAT(stamp.Starts(), testing::SizeIs(1));
}

// Twenty favourites, one on each hot key and named by it, each making a folder and then starting a program
// that stamps the run with the macro's name.
class StampedFavorites {
public:
    StampedFavorites() {
        for (int slot = 0; slot < kFavoriteSlots; ++slot) {
            const std::wstring name = HotKeyOfSlot(slot).text;
            StoreMacroFile(name, {Mark(name), StartToStamp(stamp_, name)});
            EXPECT_TRUE(AddFavorite(name, name));
        }
    }

    // By slot.
    std::vector<UINT> Runs() const {
        std::vector<UINT> runs(kFavoriteSlots);
        for (const ProbeStart& start : stamp_.Starts()) {
            const std::optional<int> slot = SlotOfHotKey(start.arguments);
            ++runs.at(slot.value());
        }
        return runs;
    }

private:
    Probe stamp_{L"stamp.exe"};
};

// The slots of the favourites whose keys are pressed one after another.
using Burst = std::vector<int>;

Burst AllTwentyKeys() {
    Burst burst(kFavoriteSlots);
    std::iota(burst.begin(), burst.end(), 0);
    return burst;
}

// As a user's fingers make presses, but faster: each change of a key comes on its own, and a press comes
// 10 ms after the last. The pauses shape the input; they wait for nothing.
void PressQuickly(const Burst& burst, std::vector<UINT>& pressed) {
    const auto change = [](UINT key, DWORD flags) {
        keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags,
                    0);
    };
    for (const int slot : burst) {
        const FavoriteHotKey key = HotKeyOfSlot(slot);
        const UINT modifier = key.modifier == MOD_CONTROL ? VK_CONTROL : VK_SHIFT;
        change(modifier, 0);
        change(key.virtualKey, 0);
        change(key.virtualKey, KEYEVENTF_KEYUP);
        change(modifier, KEYEVENTF_KEYUP);
        ++pressed.at(slot);
        Sleep(10);
    }
}

// Returns the count of every key: pressed, reported to the launcher as its hot key, and runs stamped.
std::wstring ExpectOneRunForEachPress(const StampedFavorites& favorites, const HotKeyCount& reported,
                                      const std::vector<UINT>& pressed) {
    std::ignore = WaitFor([&] { return favorites.Runs() == pressed; });
    const std::vector<UINT> runs = favorites.Runs();
    const auto line = [](const std::wstring& key, UINT pressedCount, UINT reportedCount, UINT runCount) {
        wchar_t text[64];
        swprintf(text, std::size(text), L"%-9ls %8u %9u %5u\n", key.c_str(), pressedCount, reportedCount,
                 runCount);
        return std::wstring(text);
    };
    std::wstring counts = L"key        pressed  reported  runs\n";
    for (int slot = 0; slot < kFavoriteSlots; ++slot) {
        counts += line(HotKeyOfSlot(slot).text, pressed[slot], reported[slot], runs[slot]);
    }
    counts += line(L"all", std::reduce(pressed.begin(), pressed.end()), reported.Total(),
                   std::reduce(runs.begin(), runs.end()));
    EXPECT_EQ(runs, pressed) << ToUtf8(counts);
    return counts;
}

// The keys come faster than runners start, and twenty runs of one macro overlap.
TEST_F(TrayLauncher, StartsOneRunForEachOfManyQuickPresses) {
    const StampedFavorites favorites;
    const Program launcher = StartLauncher();
    const HotKeyCount reported(WaitForHiddenWindow(kTrayWindowTitle));
    std::vector<UINT> pressed(kFavoriteSlots);
    PressQuickly(AllTwentyKeys(), pressed);
    PressQuickly(Burst(20, 13), pressed);
    ExpectOneRunForEachPress(favorites, reported, pressed);
}

// 500 presses: 20 bursts of the twenty keys, then 5 bursts of one key pressed 20 times, 4 s apart. It takes
// two minutes, so it runs only when asked for (see tests/README.md), and prints its counts.
TEST_F(TrayLauncher, DISABLED_StartsOneRunForEachOfFiveHundredPresses) {
    const StampedFavorites favorites;
    const Program launcher = StartLauncher();
    const HotKeyCount reported(WaitForHiddenWindow(kTrayWindowTitle));
    std::vector<Burst> bursts(20, AllTwentyKeys());
    for (const int slot : {1, 13, 15, 16, 9}) {
        bursts.emplace_back(20, slot);
    }
    std::vector<UINT> pressed(kFavoriteSlots);
    for (const Burst& burst : bursts) {
        PressQuickly(burst, pressed);
        Sleep(4000);
    }
    std::printf("%s", ToUtf8(ExpectOneRunForEachPress(favorites, reported, pressed)).c_str());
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
    // StartTrayLauncher takes the launcher from beside the calling program, and the launcher its runner.
    const std::wstring beside = TestProgramFile(L"ovnotify.exe");
    const std::wstring runnerBeside = TestProgramFile(L"ovplay.exe");
    ASSERT_TRUE(CopyFileW(Installed(L"ovnotify.exe").c_str(), beside.c_str(), FALSE) &&
                CopyFileW(Installed(L"ovplay.exe").c_str(), runnerBeside.c_str(), FALSE));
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
    // The run may not quite have ended.
    EXPECT_TRUE(WaitFor([&] { return RemoveFile(runnerBeside); }));
}

}  // namespace
}  // namespace orvelta::test
