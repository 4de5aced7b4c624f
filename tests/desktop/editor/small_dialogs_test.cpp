#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "build_settings.h"
#include "common/store/machine_copy.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::Eq;

std::optional<std::wstring> LogonValue(const std::wstring& name) {
    return FindRegString(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)", name);
}

Window OpenFromMenu(const Editor& editor, const TextList& path, std::wstring_view title) {
    editor.Command(path);
    return WaitForWindow(title);
}

// Returns once the editor has acted on the answer.
void Leave(const Editor& editor, const Window& dialog, Keys key) {
    dialog.Activate();
    Press(key);
    dialog.WaitUntilGone();
    editor.CatchUp();
}

TextList Ticked(const Window& dialog) {
    TextList captions = ButtonCaptions(dialog);
    std::erase_if(captions,
                  [&](const std::wstring& caption) { return !Button(dialog, caption).IsChecked(); });
    return captions;
}

bool HasGridLines(const Editor& editor) {
    return editor.List().Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_GRIDLINES;
}

TEST(OptionsDialog, OkStoresAndAppliesAndEscapeDoesNot) {
    const TextList boxes{L"Start Orvelta when Windows starts", L"Don't show explorer context menu",
                         L"Show grid lines in main list", L"Non themed Explorer bar"};
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"chat.exe")}));
    const auto toggleAll = [&](const TextList& tickedBefore, Keys answer) {
        const Window dialog = OpenFromMenu(editor, {L"Tools", L"Options"}, L"Options");
        EXPECT_EQ(Ticked(dialog), tickedBefore);
        Screenshot(L"options", dialog);
        for (const std::wstring& box : boxes) {
            Button(dialog, box).Click();
        }
        Leave(editor, dialog, answer);
    };
    const RECT link = Button(editor, L"Watch").Bounds();
    const POINT inPanel{link.right - 2, link.top};
    const COLORREF plain = GetSysColor(COLOR_WINDOW);

    toggleAll({}, VK_ESCAPE);
    toggleAll({}, VK_RETURN);
    EXPECT_EQ(LogonValue(L"OrveltaTray"), Quoted(Installed(L"ovnotify.exe")));
    EXPECT_FALSE(HasEditVerb());
    EXPECT_TRUE(HasGridLines(editor));
    EXPECT_EQ(ReadSetting(Setting::ExplorerBar), L"False");
    EXPECT_EVENTUALLY(ScreenColorAt(inPanel), Eq(plain));
    Screenshot(L"main_plain_side_panel", editor);

    toggleAll(boxes, VK_RETURN);
    EXPECT_EQ(LogonValue(L"OrveltaTray"), std::nullopt);
    EXPECT_EQ(ReadSetting(Setting::TrayIcon), L"0");
    EXPECT_TRUE(HasEditVerb());
    EXPECT_FALSE(HasGridLines(editor));
    EXPECT_EVENTUALLY(ScreenColorAt(inPanel), testing::Ne(plain));
}

Window OpenRunOptions(const Editor& editor) {
    editor.ClickLink(L"Run options");
    return WaitForWindow(L"Run options");
}

TEST(RunOptionsDialog, EachBoxHasItsValueAlsoInTheScheduledCopy) {
    const std::pair<std::wstring, MacroValue> boxes[] = {
        {L"Ask before run", MacroValue::Confirmation},
        {L"Show icon in notification area", MacroValue::Alert},
        {L"Show balloon tip", MacroValue::Information},
        {L"Show progress window", MacroValue::InfoWin},
        {L"Notify when done", MacroValue::Message},
        {L"Use less resources", MacroValue::RunLess},
    };
    const std::wstring path = StoreMacroFile(L"Nightly");
    ASSERT_TRUE(StoredMacro(L"Nightly").Write(MacroValue::Scheduled, L"Yes"));
    CreateDirectoryW(GetTasksFolder().c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(path.c_str(), GetJobFilePath(L"Nightly").c_str(), FALSE));
    const Editor editor(path);

    TextList ticked;
    for (const auto& [caption, value] : boxes) {
        const Window dialog = OpenRunOptions(editor);
        EXPECT_EQ(Ticked(dialog), ticked);
        EXPECT_FALSE(StoredMacro(L"Nightly").ReadFlag(value)) << caption;
        Button(dialog, caption).Click();
        Leave(editor, dialog, VK_RETURN);
        EXPECT_TRUE(StoredMacro(L"Nightly").ReadFlag(value)) << caption;
        ticked.push_back(caption);
    }
    EXPECT_TRUE(StoredMacro(L"Nightly", Hive::Machine).ReadFlag(MacroValue::RunLess));
    EXPECT_EQ(editor.List().RowCount(), 0U);
}

TEST(RunOptionsDialog, BalloonsNeedTheIcon) {
    const std::wstring path = StoreMacroFile(L"Daily");
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.WriteFlag(MacroValue::Information, true));
    const Editor editor(path);
    const Window dialog = OpenRunOptions(editor);
    const Button icon(dialog, L"Show icon in notification area");
    const Button balloons(dialog, L"Show balloon tip");
    EXPECT_FALSE(balloons.IsEnabled() || balloons.IsChecked());
    Screenshot(L"run_options", dialog);

    icon.Click();
    balloons.Click();
    icon.Click();
    EXPECT_FALSE(balloons.IsEnabled() || balloons.IsChecked());
    Leave(editor, dialog, VK_RETURN);
    EXPECT_EQ(macro.Read(MacroValue::Information), L"0");
}

TEST(RunOptionsDialog, TheLogonValueHoldsTheQuotedPath) {
    const Editor editor(StoreMacroFile(L"Daily"));
    const auto toggle = [&](std::wstring_view button) {
        const Window dialog = OpenRunOptions(editor);
        Button(dialog, L"Run this macro when Windows starts").Click();
        Button(dialog, button).Click();
        editor.CatchUp();
        return LogonValue(L"OrveltaDaily");
    };
    EXPECT_EQ(toggle(L"Cancel"), std::nullopt);
    EXPECT_EQ(toggle(L"Ok"), Quoted(MacroFilePath(L"Daily")));
    EXPECT_EQ(toggle(L"Ok"), std::nullopt);
    EXPECT_EQ(StoredMacro(L"Daily").Read(MacroValue::Start), L"0");
}

// A macro named "tray" and the tray launcher would share one logon value: whichever holds it keeps it, and
// the other's dialog says why it cannot start at logon and stays open.
TEST(RunOptionsDialog, AMacroAndTheTrayLauncherCannotTakeTheirSharedLogonValueFromEachOther) {
    const Editor editor(StoreMacroFile(L"tray"));
    const auto tickAndRefuse = [&](const Window& dialog, const wchar_t* box, const std::wstring& refusal,
                                   std::wstring_view shot) {
        Button(dialog, box).Click();
        Button(dialog, L"Ok").Click();
        const MessageDialog message;
        EXPECT_EQ(message.Message(), refusal);
        Screenshot(shot, message);
        message.Answer(IDOK);
        EXPECT_TRUE(dialog.IsVisible());
        Leave(editor, dialog, VK_ESCAPE);
    };

    Window dialog = OpenFromMenu(editor, {L"Tools", L"Options"}, L"Options");
    Button(dialog, L"Start Orvelta when Windows starts").Click();
    Leave(editor, dialog, VK_RETURN);
    tickAndRefuse(
        OpenRunOptions(editor), L"Run this macro when Windows starts",
        L"\"tray.ovx\" cannot start when Windows starts, since Orvelta's tray launcher starts there "
        L"under the same name.\r\nPlease, untick \"Start Orvelta when Windows starts\" in the Options "
        L"first.",
        L"run_options_tray_refused");
    EXPECT_EQ(LogonValue(L"OrveltaTray"), Quoted(Installed(L"ovnotify.exe")));
    EXPECT_EQ(StoredMacro(L"tray").Read(MacroValue::Start), L"");

    dialog = OpenFromMenu(editor, {L"Tools", L"Options"}, L"Options");
    Button(dialog, L"Start Orvelta when Windows starts").Click();
    Leave(editor, dialog, VK_RETURN);
    dialog = OpenRunOptions(editor);
    Button(dialog, L"Run this macro when Windows starts").Click();
    Leave(editor, dialog, VK_RETURN);
    tickAndRefuse(
        OpenFromMenu(editor, {L"Tools", L"Options"}, L"Options"), L"Start Orvelta when Windows starts",
        L"Orvelta cannot start when Windows starts, since the macro \"tray.ovx\" starts there under the "
        L"same name.\r\nPlease, untick \"Run this macro when Windows starts\" in its Run options first.",
        L"options_tray_refused");
    EXPECT_EQ(LogonValue(L"OrveltaTray"), Quoted(MacroFilePath(L"tray")));
    EXPECT_EQ(ReadSetting(Setting::TrayIcon), L"0");
}

TEST(TipDialog, MovesOnByOneAtEachOpeningAndStoresItsBoxAtOnce) {
    const Editor editor;
    const auto open = [&] {
        return OpenFromMenu(editor, {L"Help", L"Tip of the Day"}, L"Tip of the day...");
    };
    Window dialog = open();
    const TextList first = LabelTexts(dialog);
    Button(dialog, L"Back").Click();
    EXPECT_THAT(LabelTexts(dialog).back(), testing::HasSubstr(std::wstring(kSupportAddress)));
    Button(dialog, L"Next").Click();
    EXPECT_EQ(LabelTexts(dialog), first);
    Button(dialog, L"Next").Click();
    const TextList second = LabelTexts(dialog);
    Button(dialog, L"Next").Click();
    Screenshot(L"tip", dialog);
    EXPECT_EQ(ReadSetting(Setting::TipNum), L"1");

    EXPECT_THAT(Ticked(dialog), ElementsAre());
    Button(dialog, L"Show tips on startup").Click();
    EXPECT_EQ(ReadSetting(Setting::Tip), L"Yes");
    Leave(editor, dialog, VK_ESCAPE);

    dialog = open();
    EXPECT_EQ(LabelTexts(dialog), second);
    Button(dialog, L"Show tips on startup").Click();
    EXPECT_EQ(ReadSetting(Setting::Tip), L"No");
}

TEST(AddDialog, OpensWhatWasChosenOnceItHasClosed) {
    const Editor editor;
    Window chooser = OpenFromMenu(editor, {L"Edit", L"Add"}, L"Add");
    EXPECT_THAT(ComboBox(chooser).Entries(), testing::SizeIs(13));
    EXPECT_EQ(ComboBox(chooser).Text(), L"Start application or file");
    ComboBox(chooser).Choose(L"Main application");
    EXPECT_TRUE(HasLabel(chooser, L"Select an application that will hold"));
    ComboBox(chooser).Choose(L"Watch");
    Screenshot(L"add", chooser);
    Leave(editor, chooser, VK_ESCAPE);
    EXPECT_TRUE(editor.IsEnabled());

    for (const std::wstring entry :
         {L"Start application or file", L"Main application", L"Start DOS application", L"End application",
          L"Unload application", L"Stop or start service", L"Active window", L"Keystroke", L"Mouse action",
          L"Watch", L"Explorer", L"More settings", L"Run options"}) {
        chooser = OpenFromMenu(editor, {L"Edit", L"Add"}, L"Add");
        ComboBox(chooser).Choose(entry);
        Button(chooser, L"Next").Click();
        const Window opened = WaitForWindow(entry == L"Active window" ? L"Activate window" : entry);
        EXPECT_FALSE(chooser.Exists());
        Leave(editor, opened, VK_ESCAPE);
    }
}

}  // namespace
}  // namespace orvelta::test
