#include "common/store/favorites.h"

#include <gmock/gmock.h>

#include "common/store/settings.h"
#include "common/system/tray_launcher.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using namespace testing;

Window OpenDialog(const Editor& editor) {
    editor.Command({L"Favorites", L"Add to Favorites"});
    return WaitForWindow(L"Adding \"Daily.ovx\" to Favorites...");
}

void Add(const Window& dialog, const wchar_t* hotKey) {
    ComboBox(dialog).Choose(hotKey);
    Button(dialog, L"Add").Click();
    EXPECT_EQ(AnswerMessage(), L"\"Daily.ovx\" was successfully added to favorites.");
    dialog.WaitUntilGone();
}

TEST(EditorFavorites, AFavoriteTakesAndFreesItsHotKey) {
    StoreMacroFile(L"Other");
    ASSERT_TRUE(AddFavorite(L"Other", L"Ctrl+F1"));
    const Editor editor(StoreMacroFile(L"Daily"));
    const Window dialog = OpenDialog(editor);
    const TextList offered = ComboBox(dialog).Entries();
    EXPECT_THAT(offered, AllOf(SizeIs(19), Not(Contains(L"Ctrl+F1"))));
    EXPECT_FALSE(Button(dialog, L"Add").IsEnabled());
    Press(VK_RETURN);
    EXPECT_EQ(AnswerMessage(), L"Please, select a hot key!");

    ComboBox(dialog).Choose(L"Ctrl+F2");
    EXPECT_THAT(LabelTexts(dialog), IsSupersetOf({L"Macro: Daily", L"Hot Key: Ctrl+F2"}));
    Screenshot(L"favorites", dialog);
    Add(dialog, L"Shift+F3");
    EXPECT_THAT(editor.Details(), Contains(L"Hot key: Shift+F3"));
    EXPECT_THAT(ReadMenu(editor, {L"Favorites"}).Captions(), Contains(L"Daily.ovx"));
    EXPECT_THAT(FreeHotKeys(ReadFavorites()), Not(Contains(L"Shift+F3")));
    EXPECT_FALSE(IsProgramRunning(L"ovnotify.exe"));

    editor.Command({L"Favorites", L"Remove from Favorites"});
    AnswerMessage(IDYES);
    AnswerMessage();
    EXPECT_EQ(ComboBox(OpenDialog(editor)).Entries(), offered);
}

TEST(EditorFavorites, AKeyTakenWhileTheDialogIsOpenIsRefusedAndNoLongerOffered) {
    StoreMacroFile(L"Other");
    const Editor editor(StoreMacroFile(L"Daily"));
    const Window dialog = OpenDialog(editor);
    ASSERT_TRUE(AddFavorite(L"Other", L"Ctrl+F2"));
    ComboBox(dialog).Choose(L"Ctrl+F2");
    Button(dialog, L"Add").Click();
    EXPECT_EQ(AnswerMessage(),
              L"Ctrl+F2 is already the hot key of another favorite. Please, select another hot key!");
    EXPECT_THAT(ComboBox(dialog).Entries(), AllOf(SizeIs(19), Not(Contains(L"Ctrl+F2"))));
    EXPECT_THAT(LabelTexts(dialog), Contains(L"Hot key: none"));
    EXPECT_FALSE(Button(dialog, L"Add").IsEnabled());
    Add(dialog, L"Shift+F1");
    EXPECT_THAT(FreeHotKeys(ReadFavorites()), SizeIs(18));
}

TEST(EditorFavorites, TheRestartedTrayLauncherHoldsTheOldAndTheNewHotKey) {
    const Probe older(L"older.exe");
    const Probe newer(L"newer.exe");
    const auto start = [](const Probe& probe) {
        return MacroItem{
            .module = L"Start", .file = probe.Path(), .command = L"", .target = L"", .window = L"Normal"};
    };
    StoreMacroFile(L"Other", {start(older)});
    ASSERT_TRUE(AddFavorite(L"Other", L"Ctrl+F1"));
    const Program first(Installed(L"ovnotify.exe"));
    const TrayIcon firstIcon(first);
    const Editor editor(StoreMacroFile(L"Daily", {start(newer)}));

    Add(OpenDialog(editor), L"Shift+F3");
    first.WaitForExit();
    const Program second(WaitForHiddenWindow(kTrayWindowTitle).ProcessId());
    const TrayIcon secondIcon(second);
    Press(Shift + VK_F3);
    newer.WaitForStart();
    Press(Ctrl + VK_F1);
    older.WaitForStart();
    EXPECT_EQ(ReadSetting(Setting::Tray), L"On");
}

}  // namespace
}  // namespace orvelta::test
