#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "common/base/paths.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/own_files.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Left, top, width and height in pixels.
std::array<LONG, 4> PlaceOf(const Window& window) {
    const RECT rect = window.Bounds();
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void MoveTo(const Window& window, int left, int top, int width, int height) {
    SetWindowPos(window.Handle(), nullptr, left, top, width, height, SWP_NOZORDER);
    window.CatchUp();
}

constexpr wchar_t kFormKey[] = LR"(Software\Orvelta\Form)";

std::array<LRESULT, 5> ColumnWidthsOf(const Editor& editor) {
    std::array<LRESULT, 5> widths{};
    for (int column = 0; LRESULT & width : widths) {
        width = editor.List().Send(LVM_GETCOLUMNWIDTH, column++);
    }
    return widths;
}

LRESULT TaskWidth(const Editor& editor) {
    return editor.List().Send(LVM_GETCOLUMNWIDTH, 1);
}

TEST(EditorStart, TheFirstStartWritesTheManifestRestartsAndSetsUp) {
    EXPECT_EQ(Program(Installed(L"Orvelta.exe")).WaitForExit(), 1U);
    const std::wstring manifest = Installed(L"Orvelta.exe.MANIFEST");
    EXPECT_THAT(GetFile(manifest), HasSubstr(L"<description>Orvelta</description>\r\n"));
    EXPECT_TRUE(GetFileAttributesW(manifest.c_str()) & FILE_ATTRIBUTE_HIDDEN);

    const Window tip = WaitForWindow(L"Tip of the day...");
    tip.Close();
    const Window main = WaitForWindow(L"Orvelta - " + Installed(L"New Macro.ovx"));
    EXPECT_EQ(FindPrograms(L"Orvelta.exe").size(), 1U);
    EXPECT_EQ(GetFile(Installed(L"New Macro.ovx")), L"New Macro");
    EXPECT_NEAR(CentreOf(main.Bounds()).x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);

    EXPECT_EQ(ReadSetting(Setting::Version), L"315");
    EXPECT_EQ(ReadSetting(Setting::Associate), L"Ok");
    EXPECT_EQ(ReadSetting(Setting::Tip), L"Yes");
    EXPECT_EQ(EnumRegValues(HKEY_CURRENT_USER, LR"(Software\Orvelta\ToolBar)").size(), 18U);
    EXPECT_EQ(ReadRegString(HKEY_CLASSES_ROOT, L".ovq", L""), L"Orvelta Backup File");
    Screenshot(L"main_window_first_start", main);
}

// As Explorer's Edit starts it, with a blank in the path.
TEST(EditorStart, TheFirstStartOpensThePointerFileThatItWasGiven) {
    const std::wstring daily = StoreMacroFile(L"Daily", {EndItem(L"a")});
    ASSERT_TRUE(WriteSetting(Setting::Tip, keyword::kNo));
    EXPECT_EQ(Program(Installed(L"Orvelta.exe"), Quoted(daily)).WaitForExit(), 1U);

    const Window main = WaitForWindow(L"Orvelta - " + daily);
    EXPECT_THAT(ListView(main).Column(1), ElementsAre(L"End: a"));
    EXPECT_THAT(TabStrip(main).Captions(), ElementsAre(L"Daily.ovx"));
}

TEST(EditorStart, PlaceAndColumnsComeBackForEachWindowState) {
    {
        const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
        const auto design = PlaceOf(editor);
        const auto list = PlaceOf(editor.List());
        MoveTo(editor, 40, 30, design[2] + 200, design[3] + 100);
        EXPECT_THAT(PlaceOf(editor.List()),
                    ElementsAre(testing::_, testing::_, list[2] + 200, list[3] + 100));
        MoveTo(editor, 40, 30, 900, 700);
        editor.List().Send(LVM_SETCOLUMNWIDTH, 1, 311);
        editor.Exit();
    }
    {
        const Editor editor;
        EXPECT_THAT(PlaceOf(editor), ElementsAre(40, 30, 900, 700));
        EXPECT_EQ(TaskWidth(editor), 311);
        editor.Post(WM_SYSCOMMAND, SC_MAXIMIZE);
        editor.List().Send(LVM_SETCOLUMNWIDTH, 1, 600);
        editor.Exit();
    }
    const Editor editor;
    EXPECT_TRUE(IsZoomed(editor.Handle()));
    EXPECT_EQ(TaskWidth(editor), 600);
    Screenshot(L"main_window_maximized");
    editor.Post(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_THAT(PlaceOf(editor), ElementsAre(40, 30, 900, 700));
    EXPECT_EQ(TaskWidth(editor), 311);

    editor.Post(WM_SYSCOMMAND, SC_MINIMIZE);
    editor.Post(WM_CLOSE);
    editor.Process().WaitForExit();
    EXPECT_EQ(ReadFormValue(FormValue::Left), 600);
    EXPECT_EQ(ReadFormValue(FormValue::State), 2);
}

TEST(EditorStart, TheSecondStartOpensAtTheSizeOfTheFirst) {
    std::array<LONG, 4> first{};
    {
        const Editor editor;
        first = PlaceOf(editor);
        editor.Exit();
    }
    const int dpi = GetDeviceCaps(ScreenDcHandle(GetDC(nullptr)).Get(), LOGPIXELSY);
    EXPECT_EQ(MulDiv(ReadFormValue(FormValue::Height).value_or(0), dpi, 1440), first[3]);
    EXPECT_EQ(MulDiv(ReadFormValue(FormValue::Width).value_or(0), dpi, 1440), first[2]);
    const Editor editor;
    EXPECT_EQ(PlaceOf(editor), first);
}

TEST(EditorStart, StoredColumnWidthsThatCannotBeReadGiveWayToTheDesign) {
    const std::array<LRESULT, 5> design = ColumnWidthsOf(Editor());
    ASSERT_TRUE(WriteRegStrings(
        HKEY_CURRENT_USER, kFormKey,
        {{L"LV1", L"-50"}, {L"LV2", L"100000"}, {L"LV3", L"0"}, {L"LV4", L"0"}, {L"LV5", L"0"}}));
    const std::array<LRESULT, 5> mended = {design[0], design[1], 0, 0, 0};

    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
    EXPECT_EQ(ColumnWidthsOf(editor), mended);
    Screenshot(L"main_window_unreadable_widths", editor);
    editor.Exit();
    for (size_t column = 0; column < mended.size(); ++column) {
        EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kFormKey, L"LV" + std::to_wstring(column + 1)),
                  std::to_wstring(mended[column]));
    }
}

TEST(EditorStart, ATinyOrUnreachableWindowDoesNotComeBackThatWay) {
    ASSERT_TRUE(WriteFormValue(FormValue::Width, 3000) && WriteFormValue(FormValue::Left, 90000) &&
                WriteFormValue(FormValue::Top, 150));
    const Editor editor;
    EXPECT_GE(PlaceOf(editor)[2], 769);
    EXPECT_LE(editor.Bounds().right, GetSystemMetrics(SM_CXSCREEN));

    MoveTo(editor, 10, 10, 500, 300);
    Screenshot(L"main_window_small", editor);
    editor.Exit();
    EXPECT_EQ(ReadFormValue(FormValue::Width), 11655);
    EXPECT_EQ(ReadFormValue(FormValue::Height), 8325);
}

TEST(EditorStart, TheBarsStyleAndButtonsAreChosenForGood) {
    {
        const Editor editor;
        ToolBar(editor).RealClick({740, 15}, Mouse::Right);
        PopupMenu().Open(L"Toolbar Buttons").Open(L"Standard Buttons").Choose(L"Run");
        EXPECT_EVENTUALLY(ToolBar(editor).Captions().size(), 17U);
        ToolBar(editor).RealClick({740, 15}, Mouse::Right);
        PopupMenu().Open(L"Toolbar Style").Choose(L"Money");
        EXPECT_EVENTUALLY(ReadSetting(Setting::Style), L"2");
    }
    const Editor editor;
    EXPECT_THAT(ToolBar(editor).Captions(), testing::Not(testing::Contains(L"Run")));
}

TEST(EditorStart, AScratchMacroThatIsNotSavedIsThereAtTheNextStart) {
    ASSERT_TRUE(StoredMacro(kScratchMacro).AddItem(EndItem(L"mine")));
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {kScratchMacro}));
    const std::function<void(const Editor&)> endings[] = {
        [](const Editor& editor) {
            editor.Close();
            EXPECT_EQ(AnswerMessage(IDYES), L"Save current Macro?");
            FileDialog().Cancel();
            editor.Process().WaitForExit();
        },
        [](const Editor& editor) {
            editor.Command({L"File", L"Exit"});
            EXPECT_EQ(AnswerMessage(IDNO), L"Save current Macro?");
            editor.Process().WaitForExit();
        },
        [](const Editor& editor) { editor.Send(WM_ENDSESSION, TRUE); },
    };
    for (const auto& end : endings) {
        const Editor editor;
        ASSERT_THAT(editor.Tasks(), ElementsAre(L"End: mine"));
        ASSERT_TRUE(WriteNameList(NameList::Tabs, {}));
        end(editor);
    }

    const Editor editor;
    editor.Close();
    AnswerMessage(IDYES);
    FileDialog().Choose(MacroFilePath(L"Kept"));
    editor.Process().WaitForExit();
    EXPECT_THAT(ReadNameList(NameList::Tabs), ElementsAre(L"Kept"));
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Kept"));
}

// As Explorer's Edit starts it. The tabs that the next start finds are those of an older run.
TEST(EditorStart, AnUnsavedMacroKeepsItsItemsThroughAForcedEnd) {
    const std::wstring daily = StoreMacroFile(L"Daily", {EndItem(L"a")});
    {
        const Editor editor(daily);
        editor.Command({L"File", L"Delete"});
        AnswerMessage(IDYES);
        EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
        // As from a wizard.
        ASSERT_TRUE(StoredMacro(kScratchMacro).AddItem(EndItem(L"one")) &&
                    StoredMacro(kScratchMacro).AddItem(EndItem(L"two")));
        editor.Command({L"Edit", L"Cancel"});
        EXPECT_EVENTUALLY(editor.Tasks(), ElementsAre(L"End: one", L"End: two"));
    }
    const Editor editor;
    EXPECT_EQ(editor.Caption(), L"Orvelta - " + Installed(L"New Macro.ovx"));
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: one", L"End: two"));
    EXPECT_THAT(ReadNameList(NameList::Tabs), ElementsAre(kScratchMacro));
}

// A folder that stands where a file would go makes writing it fail, whoever the user is.
void Block(const std::wstring& path) {
    ASSERT_TRUE(CreateFolders(path));
}

TEST(EditorStart, StartsAndRunsFromAFolderThatTakesNoFiles) {
    Block(Installed(L"Orvelta.exe.MANIFEST"));
    Block(Installed(L"New Macro.ovx"));
    const MacroItem makeFolder{
        .module = L"Explorer", .file = L"made", .command = L"New Folder", .target = ScratchFolder()};
    ASSERT_TRUE(StoredMacro(kScratchMacro).AddItem(makeFolder));
    ASSERT_TRUE(WriteNameList(NameList::Tabs, {kScratchMacro}));

    const Editor editor;
    const std::wstring pointer = GetUserFilesFolder() + L"New Macro.ovx";
    EXPECT_EQ(editor.Caption(), L"Orvelta - " + pointer);
    EXPECT_EQ(GetFile(pointer), kScratchMacro);
    ToolBar(editor).Click(L"Run");
    EXPECT_TRUE(WaitFor([] { return FolderExists(ScratchPath(L"made")); }));
}

TEST(EditorStart, SaysSoWhenNoFolderTakesTheScratchMacrosFile) {
    Block(Installed(L"Orvelta.exe.MANIFEST"));
    Block(Installed(L"New Macro.ovx"));
    ASSERT_TRUE(WriteFileBytes(RemoveBackslash(GetUserFilesFolder()), ""));
    ASSERT_TRUE(WriteSetting(Setting::Tip, keyword::kNo));

    const Program editor(Installed(L"Orvelta.exe"));
    const MessageDialog box;
    Screenshot(L"scratch_file_not_written", box);
    EXPECT_EQ(box.Message(),
              Concat(L"Orvelta could not write \"New Macro.ovx\" in its installation folder nor in ",
                     Quoted(RemoveBackslash(GetUserFilesFolder())), L".\r\n",
                     L"Please, save this macro under a name before you run it."));
    box.Answer(IDOK);
    WaitForWindow(L"Orvelta - " + Installed(L"New Macro.ovx"));
}

}  // namespace
}  // namespace orvelta::test
