#include "editor/document/backup/backup_commands.h"

#include <windows.h>

#include <shlobj.h>

#include "common/store/logon_values.h"
#include "common/store/machine_copy.h"
#include "common/system/registry.h"
#include "common/system/system_paths.h"
#include "tests/editor/document/document_fixture.h"

namespace orvelta::test {
namespace {

using namespace testing;
using editor::BackupMode;

class BackupCommandsTest : public DocumentTest {
protected:
    // The user agrees to everything.
    void Run(BackupMode mode) {
        user.heard.clear();
        user.answers = {true};
        user.files = {ScratchPath(L"macros.ovq")};
        BackupRestoreMacros(mode, commands, workspace, user);
    }
};

TEST_F(BackupCommandsTest, RestoringAllClosesWhatIsGoneAndKeepsRestoredHotKeys) {
    StartWithTabs({L"Moved", L"Kept"});
    ASSERT_TRUE(AddFavorite(L"Moved", L"Ctrl+F1"));
    Run(BackupMode::BAll);
    ASSERT_TRUE(RemoveFavorite(L"Moved") && RemoveFile(PathOf(L"Moved")));
    StoreMacros({L"Newer"});
    workspace.OpenMacroByName(L"Newer");

    Run(BackupMode::Restore);
    EXPECT_THAT(user.heard, ElementsAre(L"Restore all Macros?", StartsWith(L"Done! Use Manager")));
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Kept", L"Moved"));
    EXPECT_THAT(Tabs(), ElementsAre(L"Kept"));
    EXPECT_THAT(workspace.RecentNames(), ElementsAre(L"Kept"));
    EXPECT_THAT(workspace.Favorites(), ElementsAre(Field(&Favorite::name, L"Moved")));
}

TEST_F(BackupCommandsTest, NothingGoesOnStartingAMacroUnseen) {
    StartWithTabs({L"Kept"});
    Run(BackupMode::BAll);
    for (const wchar_t* name : {L"Kept", L"Newer"}) {
        AddEndItems(name, {L"later"});
        AddAutomaticStarts(name);
    }

    Run(BackupMode::Restore);
    EXPECT_TRUE(workspace.Details().scheduled);
    EXPECT_THAT(StoredItems(L"Kept", Hive::Machine), ElementsAre(L"Apps0 Kept"));
    EXPECT_FALSE(StoredMacro(L"Newer", Hive::Machine).Exists());
    EXPECT_FALSE(FileExists(GetJobFilePath(L"Newer")));
    EXPECT_THAT(EnumRegValues(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)"),
                IsEmpty());
    EXPECT_TRUE(RemoveFile(GetJobFilePath(L"Kept")));
}

TEST_F(BackupCommandsTest, ARestoredMacroClaimsNoLogonStartThatWindowsNoLongerHas) {
    StartWithTabs({L"Daily", L"Other"});
    for (const wchar_t* name : {L"Daily", L"Other"}) {
        ASSERT_TRUE(StoredMacro(name).WriteFlag(MacroValue::Start, true) &&
                    WriteMacroLogonValue(name, PathOf(name)));
    }
    for (const BackupMode mode : {BackupMode::BCurrent, BackupMode::BAll}) {
        Run(mode);
        ASSERT_TRUE(DeleteMacroLogonValue(L"Daily"));

        Run(BackupMode::Restore);
        EXPECT_FALSE(StoredMacro(L"Daily").ReadFlag(MacroValue::Start));
        EXPECT_TRUE(StoredMacro(L"Other").ReadFlag(MacroValue::Start));
        ASSERT_TRUE(StoredMacro(L"Daily").WriteFlag(MacroValue::Start, true) &&
                    WriteMacroLogonValue(L"Daily", PathOf(L"Daily")));
    }
}

TEST_F(BackupCommandsTest, AJobThatOutlivesItsMacroIsPointedOut) {
    StartWithTabs({L"Kept"});
    Run(BackupMode::BAll);
    AddAutomaticStarts(L"Newer");
    KernelHandle lock = HoldFile(GetJobFilePath(L"Newer"));

    Run(BackupMode::Restore);
    EXPECT_THAT(user.heard, Contains(HasSubstr(GetJobFilePath(L"Newer"))));
    lock.Reset();
    EXPECT_TRUE(RemoveFile(GetJobFilePath(L"Newer")));
}

TEST_F(BackupCommandsTest, ARestoredMacroGetsItsHotKeyBackOnlyWhileThatIsFree) {
    StartWithTabs({L"Daily", L"Other"});
    ASSERT_TRUE(AddFavorite(L"Daily", L"Ctrl+F1"));
    Run(BackupMode::BCurrent);
    Run(BackupMode::Restore);
    EXPECT_EQ(workspace.Details().hotKey, L"Ctrl+F1");

    ASSERT_TRUE(RemoveFavorite(L"Daily") && AddFavorite(L"Other", L"Ctrl+F1"));
    Run(BackupMode::Restore);
    EXPECT_THAT(user.heard, Contains(HasSubstr(L"no longer a favorite")));
    EXPECT_THAT(workspace.Favorites(), ElementsAre(Field(&Favorite::name, L"Other")));
}

TEST_F(BackupCommandsTest, TheBackupsPathCannotReplaceAnotherFile) {
    StartWithTabs({L"Daily", L"Other"});
    for (const std::wstring& path : {WriteScratchFile(L"letter.txt", "Other"), PathOf(L"Other")}) {
        ASSERT_TRUE(StoredMacro(L"Daily").Write(MacroValue::Path, path));
        Run(BackupMode::BCurrent);

        Run(BackupMode::Restore);
        EXPECT_THAT(user.heard, ElementsAre(L"Restore Daily.ovx?", HasSubstr(L"without its file")));
        EXPECT_EQ(GetFile(path), L"Other");
        EXPECT_EQ(StoredMacro(L"Daily").Read(MacroValue::Path), PathOf(L"Daily"));
    }
}

TEST_F(BackupCommandsTest, TheQuestionNamesWhereTheFileGoesWithTheFoldersOnItsWay) {
    StartWithTabs({L"Daily"});
    const std::wstring path = ScratchPath(L"new\\sub\\Daily.ovx");
    ASSERT_TRUE(StoredMacro(L"Daily").Write(MacroValue::Path, path));
    Run(BackupMode::BCurrent);

    Run(BackupMode::Restore);
    EXPECT_THAT(user.heard, ElementsAre(Concat(L"Restore Daily.ovx to ", Quoted(path), L'?'),
                                        L"Daily.ovx successfully restored!"));
    EXPECT_EQ(GetFile(path), L"Daily");
    EXPECT_EQ(workspace.MacroPath(), path);
}

// Whoever made the backup chose the path: the file goes nowhere that Windows starts it from, nor to another
// computer, a device or a stream.
TEST_F(BackupCommandsTest, TheBackupsPathCannotLeadTheFileToWhereItWouldStartOrLeave) {
    StartWithTabs({L"Daily"});
    const std::wstring startup = GetSpecialFolder(CSIDL_STARTUP);
    const std::wstring allUsers = GetSpecialFolder(CSIDL_COMMON_STARTUP);
    ASSERT_TRUE(!startup.empty() && !allUsers.empty());
    constexpr wchar_t kAtLogon[] =
        L" is in a Startup folder, from which Windows would run the macro at every logon.";
    constexpr wchar_t kElsewhere[] = L" is a network or device path.";
    constexpr wchar_t kNotFull[] = L" is not the full path of a macro file.";
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {startup + L"\\Daily.ovx", kAtLogon},
        {ToUpper(allUsers) + L"\\Daily.ovx", kAtLogon},
        {GetShortPath(startup) + L"\\Daily.ovx", kAtLogon},
        {LR"(\\host\share\Daily.ovx)", kElsewhere},
        {LR"(\\?\)" + PathOf(L"Daily"), kElsewhere},
        {LR"(\\.\)" + PathOf(L"Daily"), kElsewhere},
        {ScratchPath(L"letter.doc:Daily.ovx"), kNotFull},
        {ScratchPath(L"CON.ovx"), kNotFull},
        {L"Daily.ovx", kNotFull},
        {L"C:Daily.ovx", kNotFull},
        {L"\\Daily.ovx", kNotFull},
    };
    for (const auto& [path, reason] : cases) {
        ASSERT_TRUE(StoredMacro(L"Daily").Write(MacroValue::Path, path));
        Run(BackupMode::BCurrent);

        Run(BackupMode::Restore);
        EXPECT_THAT(user.heard, ElementsAre(L"Restore Daily.ovx?",
                                            Concat(L"Daily.ovx was restored, but without its file. ",
                                                   Quoted(path), reason)))
            << path;
    }
    for (const std::wstring& folder : {startup, allUsers}) {
        EXPECT_THAT(FolderEntries(folder), Not(Contains(L"Daily.ovx")));
    }
    EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"Daily.ovx", L"macros.ovq"));
}

}  // namespace
}  // namespace orvelta::test
