#include <gmock/gmock.h>

#include "common/store/favorites.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/system_paths.h"
#include "tests/desktop/editor/wizard_driver.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Each has one item, named after it.
void StoreTabs(const TextList& names) {
    for (const std::wstring& name : names) {
        StoreMacroFile(name, {EndItem(name)});
    }
    ASSERT_TRUE(WriteNameList(NameList::Tabs, names));
}

void ExpectShown(const Editor& editor, const std::wstring& name, const TextList& tasks) {
    EXPECT_EVENTUALLY(editor.Caption(), testing::EndsWith(Concat(L'\\', name, L".ovx")));
    EXPECT_EQ(editor.Tabs().SelectedCaption(), name + L".ovx");
    EXPECT_EQ(editor.Details().at(0), name + L".ovx");
    EXPECT_EQ(editor.Tasks(), tasks);
}

void ChooseFile(const wchar_t* title, const std::wstring& path) {
    const FileDialog dialog;
    EXPECT_EQ(dialog.Caption(), title);
    dialog.Choose(path);
}

TEST(EditorDocuments, CreateOpenSaveAsAndDelete) {
    StoreMacroFile(L"Old", {EndItem(L"a")});
    const Editor editor;
    editor.Activate();
    Press(Ctrl + 'N');
    ChooseFile(L"New Macro", ScratchPath(L"Fresh"));
    ExpectShown(editor, L"Fresh", {});
    EXPECT_EQ(GetFile(MacroFilePath(L"Fresh")), L"Fresh");
    EXPECT_EQ(LoadLastFolder(), ScratchFolder());

    ToolBar(editor).Click(L"Open");
    ChooseFile(L"Open a Macro", MacroFilePath(L"Old"));
    ExpectShown(editor, L"Old", {L"End: a"});

    editor.Command({L"File", L"Save As..."});
    ChooseFile(L"Save Macro As...", MacroFilePath(L"Copy"));
    ExpectShown(editor, L"Copy", {L"End: a"});
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Fresh.ovx", L"Old.ovx", L"Copy.ovx"));

    editor.List().SetTicked(0, false);
    editor.Command({L"File", L"Delete"});
    EXPECT_EQ(AnswerMessage(IDYES), LR"(Permanently delete "Copy.ovx"?)");
    ExpectShown(editor, L"Fresh", {});
    editor.Exit();
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Fresh", L"Old"));
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"Fresh.ovx", L"Old.ovx"));
}

// Files that hold the name of a macro whose own file is gone, as after the user renamed it: they still open
// it.
TEST(EditorDocuments, AFileThatStillOpensAMacroIsNotWrittenOver) {
    const auto storeLost = [] {
        StoreMacroFile(L"Lost", {EndItem(L"kept")});
        EXPECT_TRUE(RemoveFile(MacroFilePath(L"Lost")));
    };
    storeLost();
    const TextList lost = Stored(L"Lost");
    const Editor editor;
    const auto refuse = [](const std::wstring& name) {
        ReplaceFile(MacroFilePath(name));
        EXPECT_EQ(AnswerMessage(),
                  Quoted(MacroFilePath(name)) +
                      L" is the file of another macro. Please, choose another name or folder.");
        FileDialog().Cancel();
    };
    const struct {
        const wchar_t* name;
        std::function<void()> replace;
    } ways[] = {
        {L"copy",
         [&] {
             editor.Command({L"File", L"New"});
             refuse(L"copy");
         }},
        {L"saved",
         [&] {
             editor.Command({L"File", L"Save As..."});
             ReplaceFile(MacroFilePath(L"saved"));
             EXPECT_THAT(AnswerMessage(), testing::HasSubstr(L"can't overwrite"));
             FileDialog().Cancel();
         }},
        {L"shot",
         [&] {
             const Wizard wizard(editor, L"Screen Capture");
             wizard.Click(L"New macro");
             refuse(L"shot");
             wizard.Click(L"Cancel");
             wizard.WaitUntilGone();
         }},
    };
    for (const auto& way : ways) {
        storeLost();
        WriteScratchFile(MacroCaption(way.name), "Lost");
        way.replace();
        EXPECT_EQ(Stored(L"Lost"), lost) << way.name;
        EXPECT_EQ(StoredMacro(L"Lost").Read(MacroValue::Path), MacroFilePath(L"Lost"));
        EXPECT_EQ(GetFile(MacroFilePath(way.name)), L"Lost");
        EXPECT_FALSE(StoredMacro(way.name).Exists());
    }
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
}

// However the path names it: the other macro may start at logon, and the new one would then run in its place.
// A device name opens the device before Windows 11, whatever extension follows it.
TEST(EditorDocuments, ANewMacroTakesNoOtherMacrosFileNorADevice) {
    const std::wstring other = StoreMacroFile(L"OtherMacro", {EndItem(L"kept")});
    WriteScratchFile(L"x\\notes.txt");
    const Editor editor;
    const std::wstring scratch = Installed(MacroCaption(kScratchMacro));
    constexpr wchar_t kTaken[] = L" is the file of another macro. Please, choose another name or folder.";
    constexpr wchar_t kDevice[] = L" could not be written! Please, choose another name or folder.";
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {GetShortPath(other), kTaken},
        {GetShortPath(scratch), kTaken},
        {ScratchPath(L"x\\NUL.ovx"), kDevice},
        {ScratchPath(L"x\\COM1 .ovx"), kDevice},
    };
    const auto refuseAll = [&](const std::function<void()>& openDialog) {
        for (const auto& [path, reason] : cases) {
            openDialog();
            ReplaceFile(path);
            const MessageDialog refusal;
            Screenshot(reason == kTaken ? L"new_macro_other_macros_file" : L"new_macro_device", refusal);
            EXPECT_EQ(refusal.Message(), Quoted(path) + reason);
            refusal.Answer(IDOK);
            FileDialog().Cancel();
        }
    };
    refuseAll([&] { editor.Command({L"File", L"New"}); });
    const Wizard wizard(editor, L"Screen Capture");
    refuseAll([&] { wizard.Click(L"New macro"); });
    wizard.Click(L"Cancel");
    wizard.WaitUntilGone();

    EXPECT_EQ(GetFile(other), L"OtherMacro");
    EXPECT_EQ(GetFile(scratch), kScratchMacro);
    EXPECT_THAT(ListMacroNames(), ElementsAre(kScratchMacro, L"OtherMacro"));
    EXPECT_THAT(FolderEntries(ScratchPath(L"x")), ElementsAre(L"notes.txt"));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
}

TEST(EditorDocuments, TabsAndTheRecentListOutliveARestart) {
    StoreTabs({L"A", L"B", L"C"});
    {
        const Editor editor;
        editor.Tabs().ClickTab(L"C.ovx");
        ExpectShown(editor, L"C", {L"End: C"});
        editor.Tabs().ClickTab(L"B.ovx");
        ExpectShown(editor, L"B", {L"End: B"});
        editor.Tabs().ClickTab(L"B.ovx", Mouse::Middle);
        ExpectShown(editor, L"C", {L"End: C"});
        editor.Exit();
    }
    const Editor editor;
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"A.ovx", L"C.ovx"));
    ToolBar(editor).ClickArrow(L"Open");
    const PopupMenu recent;
    EXPECT_THAT(recent.Captions(), ElementsAre(L"A.ovx", L"C.ovx", L"B.ovx"));
    recent.Choose(L"B.ovx");
    ExpectShown(editor, L"B", {L"End: B"});

    editor.Tabs().ClickTab(L"B.ovx", Mouse::Right);
    PopupMenu().Choose(L"Close All Tabs");
    ExpectShown(editor, L"New Macro", {});
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx"));
}

TEST(EditorDocuments, TheMenuKeyOpensTheTabMenuAtTheTabs) {
    StoreTabs({L"A", L"B"});
    const Editor editor;
    editor.Tabs().ClickTab(L"B.ovx");
    ExpectShown(editor, L"B", {L"End: B"});
    MoveMouseTo({5, 5});
    Press(Shift + VK_F10);
    const PopupMenu menu;
    const RECT bounds = editor.Tabs().Bounds();
    const RECT first = menu.Entry(L"Close Tab").bounds;
    EXPECT_TRUE(PtInRect(&bounds, {first.left, first.top}));
    Screenshot(L"tab_menu_from_keyboard");
    menu.Choose(L"Close Tab");
    ExpectShown(editor, L"A", {L"End: A"});
}

TEST(EditorDocuments, TabCaptionAndListStayTogetherWhenASwitchFails) {
    StoreTabs({L"New Macro", L"A", L"Gone"});
    const Editor editor;
    editor.Tabs().ClickTab(L"A.ovx");
    EXPECT_EQ(AnswerMessage(IDNO), L"Save current Macro?");
    FileDialog().Cancel();
    ExpectShown(editor, L"New Macro", {L"End: New Macro"});

    editor.Command({L"File", L"Save As..."});
    FileDialog().Choose(MacroFilePath(L"Mine"));
    ExpectShown(editor, L"Mine", {L"End: New Macro"});

    ASSERT_TRUE(RemoveFile(MacroFilePath(L"Gone")));
    editor.Tabs().ClickTab(L"Gone.ovx");
    EXPECT_EQ(AnswerMessage(), LR"("Gone.ovx" was not found!)");
    ExpectShown(editor, L"A", {L"End: A"});
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"A.ovx", L"Mine.ovx"));
}

TEST(EditorDocuments, AFavoriteOpensFromItsMenuAlsoUnderAnotherFileName) {
    StoreMacroFile(L"Daily", {EndItem(L"a")});
    const std::wstring renamed = WriteScratchFile(L"R&D.ovx", "Daily");
    ASSERT_TRUE(StoredMacro(L"Daily").Write(MacroValue::Path, renamed) && AddFavorite(L"Daily", L"Ctrl+F2"));
    const Editor editor;
    editor.Command({L"Favorites", L"R&D.ovx"});
    EXPECT_THAT(editor.Details(),
                ElementsAre(L"Daily.ovx", L"Favorite: yes", L"Hot key: Ctrl+F2", L"Scheduled: No"));

    editor.Command({L"Favorites", L"Remove from Favorites"});
    AnswerMessage(IDYES);
    EXPECT_EQ(AnswerMessage(), LR"("Daily.ovx" removed from Favorites.)");
    EXPECT_THAT(editor.Details(), Contains(L"Favorite: no"));
    EXPECT_THAT(ReadMenu(editor, {L"Favorites"}).Captions(), Not(Contains(L"R&D.ovx")));
}

}  // namespace
}  // namespace orvelta::test
