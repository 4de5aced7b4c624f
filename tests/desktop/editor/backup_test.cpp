#include "editor/document/backup/backup.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <shlobj.h>

#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/own_files.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"
#include "editor/document/backup/stored_tree.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/path_aliases.h"

namespace orvelta::test {
namespace {

using namespace testing;

void ChooseFile(const Editor& editor, const wchar_t* command, const std::wstring& path) {
    editor.Command({L"Tools", L"Backup", command});
    FileDialog().Choose(path);
}

// Returns the file's content.
std::string BackUp(const Editor& editor, const wchar_t* command) {
    ChooseFile(editor, command, ScratchPath(L"backup"));
    EXPECT_EQ(AnswerMessage(), L"Done!");
    return ReadFileBytes(ScratchPath(L"backup.ovq")).value_or("");
}

std::wstring Restore(const Editor& editor, int answer,
                     const std::wstring& path = ScratchPath(L"backup.ovq")) {
    ChooseFile(editor, L"Restore Backup", path);
    return AnswerMessage(answer);
}

// A backup of one macro whose file is to go to the path. The macro itself is taken out of the store.
std::wstring WriteBackupTo(const std::wstring& path, const std::wstring& name = L"Evil") {
    const std::wstring backup = ScratchPath(name + L".ovq");
    EXPECT_TRUE(StoredMacro(name).Write(MacroValue::Path, path) &&
                StoredMacro(name).AddItem(EndItem(L"explorer.exe")) && editor::WriteBackup(backup, name) &&
                StoredMacro(name).Erase());
    return backup;
}

editor::KeyTree Macros() {
    return editor::StoredTree(Hive::User, kMacrosKey).Read().value();
}

TEST(EditorBackup, OneMacroComesBackWithItsFolderAndFileAndOpens) {
    const std::wstring file = WriteScratchFile(L"sub\\Daily.ovx", "Daily");
    const MacroItem alert{.id = L"Apps1",
                          .module = L"Command",
                          .file = L"Alert",
                          .command = L"Reminder",
                          .target = L"one\r\ntwo"};
    ASSERT_TRUE(StoredMacro(L"Daily").AddItem(alert));
    const Editor editor(file);
    EXPECT_THAT(BackUp(editor, L"Current Macro"), EndsWith("\r\nDaily"));

    editor.Command({L"File", L"Delete"});
    AnswerMessage(IDYES);
    editor.Command({L"Tools", L"Backup", L"Current Macro"});
    EXPECT_EQ(AnswerMessage(), L"Please, save your macro first!");
    ASSERT_TRUE(RemoveDirectoryW(ScratchPath(L"sub").c_str()));

    ChooseFile(editor, L"Restore Backup", ScratchPath(L"backup.ovq"));
    const MessageDialog question;
    Screenshot(L"restore_question", question);
    EXPECT_EQ(question.Message(), Concat(L"Restore Daily.ovx to ", Quoted(file), L'?'));
    question.Answer(IDYES);
    EXPECT_EQ(AnswerMessage(), L"Daily.ovx successfully restored!");
    EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"Daily.ovx"));
    EXPECT_EQ(editor.List().RowCount(), 1U);
    EXPECT_EQ(GetFile(file), L"Daily");
    EXPECT_THAT(StoredMacro(L"Daily").ReadItems(), ElementsAre(alert));
}

TEST(EditorBackup, AllMacrosReplaceThoseOfTheStoreButOnlyAfterYes) {
    StoreMacroFile(L"Other", {EndItem(L"other")});
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
    EXPECT_THAT(BackUp(editor, L"All Macros"), EndsWith("\r\nballmacrosidall4412"));
    const editor::KeyTree saved = Macros();
    StoreMacroFile(L"Newer");
    ASSERT_TRUE(StoredMacro(L"Other").Erase());
    editor.List().Select(0);
    editor.Command({L"Edit", L"Remove"});
    const editor::KeyTree changed = Macros();

    EXPECT_EQ(Restore(editor, IDNO), L"Restore all Macros?");
    editor.CatchUp();
    EXPECT_EQ(Macros(), changed);

    Restore(editor, IDYES);
    EXPECT_THAT(AnswerMessage(), StartsWith(L"Done! Use Manager (Show invalid macros)"));
    EXPECT_EQ(Macros(), saved);
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: a"));
}

// As from the wizard.
void AddUnsavedItem(const Editor& editor, const std::wstring& file) {
    ASSERT_TRUE(StoredMacro(kScratchMacro).AddItem(EndItem(file)));
    editor.Command({L"Edit", L"Cancel"});
}

TEST(EditorBackup, AllMacrosReplaceAnUnsavedMacroOnlyOnceItIsGivenUp) {
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
    BackUp(editor, L"All Macros");
    editor.Command({L"File", L"Delete"});
    AnswerMessage(IDYES);
    AddUnsavedItem(editor, L"draft");
    const editor::KeyTree unsaved = Macros();

    ChooseFile(editor, L"Restore Backup", ScratchPath(L"backup.ovq"));
    const MessageDialog question;
    Screenshot(L"restore_save_question");
    EXPECT_EQ(question.Message(), L"Save current Macro?");
    question.Answer(IDYES);
    FileDialog().Cancel();
    editor.CatchUp();
    EXPECT_FALSE(IsMessageShown());
    EXPECT_EQ(Macros(), unsaved);
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: draft"));

    EXPECT_EQ(Restore(editor, IDNO), L"Save current Macro?");
    EXPECT_EQ(AnswerMessage(IDYES), L"Restore all Macros?");
    EXPECT_THAT(AnswerMessage(), StartsWith(L"Done!"));
    EXPECT_THAT(StoredMacro(L"Daily").ReadItems(), ElementsAre(Field(&MacroItem::file, L"a")));
    EXPECT_THAT(StoredMacro(kScratchMacro).ReadItems(), IsEmpty());
    EXPECT_THAT(editor.Tasks(), IsEmpty());

    AddUnsavedItem(editor, L"again");
    EXPECT_EQ(Restore(editor, IDYES), L"Save current Macro?");
    FileDialog().Choose(MacroFilePath(L"Kept"));
    EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"Kept.ovx"));
    editor.CatchUp();
    EXPECT_FALSE(IsMessageShown());
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Daily", L"Kept"));
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: again"));
}

TEST(EditorBackup, OnlyTheUnsavedMacrosOwnBackupAsksToSaveItFirst) {
    StoreMacroFile(L"Daily", {EndItem(L"a")});
    ASSERT_TRUE(StoredMacro(kScratchMacro).Write(MacroValue::Path, GetScratchPointerPath()) &&
                StoredMacro(kScratchMacro).AddItem(EndItem(L"backed up")));
    for (const wchar_t* macro : {L"Daily", kScratchMacro}) {
        ASSERT_TRUE(editor::WriteBackup(ScratchPath(Concat(macro, L".ovq")), macro));
    }
    // A start keeps the items of an unsaved macro.
    ASSERT_TRUE(StoredMacro(kScratchMacro).Erase());
    const Editor editor;
    AddUnsavedItem(editor, L"draft");

    EXPECT_EQ(Restore(editor, IDYES, ScratchPath(L"Daily.ovq")),
              Concat(L"Restore Daily.ovx to ", Quoted(MacroFilePath(L"Daily")), L'?'));
    EXPECT_EQ(AnswerMessage(), L"Daily.ovx successfully restored!");
    EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"New Macro.ovx", L"Daily.ovx"));
    EXPECT_THAT(StoredMacro(kScratchMacro).ReadItems(), ElementsAre(Field(&MacroItem::file, L"draft")));

    editor.Tabs().ClickTab(L"New Macro.ovx");
    EXPECT_EVENTUALLY(editor.Tasks(), ElementsAre(L"End: draft"));
    EXPECT_EQ(Restore(editor, IDNO, ScratchPath(L"New Macro.ovq")), L"Save current Macro?");
    EXPECT_EQ(AnswerMessage(IDYES),
              Concat(L"Restore New Macro.ovx to ", Quoted(GetScratchPointerPath()), L'?'));
    EXPECT_EQ(AnswerMessage(), L"New Macro.ovx successfully restored!");
    EXPECT_EVENTUALLY(editor.Tasks(), ElementsAre(L"End: backed up"));
}

// Windows would run it at every logon, and nothing would show that.
TEST(EditorBackup, AMacroFromABackupGetsNoFileInTheStartupFolder) {
    const std::wstring evil = GetSpecialFolder(CSIDL_STARTUP) + L"\\Evil.ovx";
    const std::wstring backup = WriteBackupTo(evil);
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));

    EXPECT_EQ(Restore(editor, IDYES, backup), L"Restore Evil.ovx?");
    const MessageDialog refusal;
    Screenshot(L"restore_refused_startup", refusal);
    EXPECT_EQ(refusal.Message(),
              Concat(L"Evil.ovx was restored, but without its file. ", Quoted(evil),
                     L" is in a Startup folder, from which Windows would run the macro at every logon."));
    refusal.Answer(IDOK);
    EXPECT_FALSE(PathExists(evil));
    EXPECT_THAT(StoredMacro(L"Evil").ReadItems(), ElementsAre(Field(&MacroItem::file, L"explorer.exe")));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Daily.ovx"));
}

// The other macro may start at logon, and the backup's items would then run in its place. The unsaved macro's
// file is written back at the next start, which would leave the restored macro without one.
TEST(EditorBackup, AMacroFromABackupTakesNoOtherMacrosFileHoweverThePathNamesIt) {
    const std::wstring other = StoreMacroFile(L"OtherMacro");
    const std::wstring scratch = Installed(MacroCaption(kScratchMacro));
    const std::wstring userPlace = GetUserFilesFolder() + MacroCaption(kScratchMacro);
    ASSERT_TRUE(WriteFileBytes(scratch, "New Macro"));
    const FolderLink link(LR"(C:\lnk)", ScratchFolder());
    const DriveLetter drive(L'M', ScratchFolder());
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));

    for (const std::wstring& path : {
             GetShortPath(other),
             std::wstring(LR"(C:\lnk\OtherMacro.ovx)"),
             drive.Root() + L"OtherMacro.ovx",
             ToUpper(other),
             scratch,
             GetShortPath(scratch),
             userPlace,
         }) {
        EXPECT_EQ(Restore(editor, IDYES, WriteBackupTo(path)), L"Restore Evil.ovx?") << path;
        const MessageDialog refusal;
        EXPECT_EQ(refusal.Message(), Concat(L"Evil.ovx was restored, but without its file. ", Quoted(path),
                                            L" is the file of another macro."));
        Screenshot(L"restore_refused_other_macro", refusal);
        refusal.Answer(IDOK);
    }
    EXPECT_EQ(GetFile(other), L"OtherMacro");
    EXPECT_EQ(GetFile(scratch), kScratchMacro);
    EXPECT_FALSE(PathExists(userPlace));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Daily.ovx"));
}

// A mapped network drive is the user's own.
TEST(EditorBackup, AMacroFromABackupGetsItsFileOnAMappedDrive) {
    const DriveLetter mapped(L'R', ScratchFolder(), DriveLetter::Kind::Remote);
    ASSERT_EQ(GetDriveTypeW(mapped.Root().c_str()), static_cast<UINT>(DRIVE_REMOTE));
    const std::wstring path = mapped.Root() + LR"(new\Daily.ovx)";
    const std::wstring backup = WriteBackupTo(path, L"Daily");
    const Editor editor(StoreMacroFile(L"Other"));

    EXPECT_EQ(Restore(editor, IDYES, backup), Concat(L"Restore Daily.ovx to ", Quoted(path), L'?'));
    EXPECT_EQ(AnswerMessage(), L"Daily.ovx successfully restored!");
    EXPECT_EVENTUALLY(editor.Tabs().Captions(), ElementsAre(L"Other.ovx", L"Daily.ovx"));
    EXPECT_EQ(GetFile(ScratchPath(LR"(new\Daily.ovx)")), L"Daily");
}

TEST(EditorBackup, TruncatedForeignAndHostileFilesLeaveTheStoreAsItWas) {
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"a")}));
    const std::string good = BackUp(editor, L"Current Macro");
    const std::string exported = good.substr(0, good.rfind("\r\n"));
    const auto with = [&](const wchar_t* lines) { return exported + editor::ToUtf16(lines) + "\r\nDaily"; };
    const editor::KeyTree before = Macros();

    for (const std::string& bytes : {
             good.substr(0, good.size() / 2),
             std::string("Shopping list\r\nDaily"),
             exported + "\r\nballmacrosidall4412",
             with(L"[HKEY_CURRENT_USER\\Software\\Orvelta]\r\n\"UpdateServer\"=\"evil\"\r\n\r\n"),
             with(L"[-HKEY_CURRENT_USER\\Software\\Orvelta\\Macros]\r\n\r\n"),
         }) {
        EXPECT_THAT(Restore(editor, IDOK, WriteScratchFile(L"bad.ovq", bytes)),
                    StartsWith(L"\"bad.ovq\" is damaged"));
        editor.CatchUp();
        EXPECT_EQ(Macros(), before);
    }
    EXPECT_EQ(ReadSetting(Setting::UpdateServer), L"");
}

TEST(EditorBackup, AFileThatCannotBeReplacedIsNotReportedDone) {
    const Editor editor(StoreMacroFile(L"Daily"));
    const std::wstring path = WriteScratchFile(L"old.ovq", "old");
    const KernelHandle lock(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ChooseFile(editor, L"All Macros", path);
    AnswerMessage(IDYES);
    EXPECT_THAT(AnswerMessage(), StartsWith(L"The backup could not be written"));
    EXPECT_EQ(GetFile(path), L"old");
    EXPECT_THAT(FolderEntries(ScratchFolder()), Not(Contains(EndsWith(L".tmp"))));
}

}  // namespace
}  // namespace orvelta::test
