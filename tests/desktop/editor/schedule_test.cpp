#include <gmock/gmock.h>

#include "common/store/machine_copy.h"
#include "common/store/rewrite_mark.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "common/system/services.h"
#include "common/system/system_paths.h"
#include "editor/document/backup/key_tree.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/stored_items.h"

namespace orvelta::test {
namespace {

using namespace testing;

const StoredMacro kMacro(L"Daily job");
const StoredMacro kCopy(L"Daily job", Hive::Machine);

void SetScheduler(DWORD state) {
    Await(L"the scheduler service", [state] {
        std::ignore =
            state == SERVICE_RUNNING ? StartServiceByName(L"Schedule") : StopServiceByName(L"Schedule");
        return QueryServiceByName(L"Schedule").dwCurrentState == state;
    });
}

Window OpenDialog(const Editor& editor) {
    editor.Command({L"Tools", L"Scheduled", L"Add to Scheduled Tasks"});
    return WaitForWindow(L"Add \"Daily job.ovx\" to Scheduled Tasks");
}

std::wstring Add(const Window& dialog) {
    Button(dialog, L"Add").Click();
    return AnswerMessage();
}

TextList CopiedItems() {
    TextList items;
    for (const MacroItem& item : kCopy.ReadItems()) {
        items.push_back(Concat(item.id, L' ', item.file));
    }
    return items;
}

class EditorSchedule : public Test {
protected:
    void TearDown() override {
        for (const std::wstring& file : FolderEntries(GetTasksFolder())) {
            EXPECT_TRUE(WaitFor([&] { return RemoveFile(GetTasksFolder() + file); }));
        }
    }

    void StoreEarlierSchedule() const {
        ASSERT_TRUE(kMacro.Write(MacroValue::Scheduled, L"Yes") && kCopy.AddItem(EndItem(L"earlier")) &&
                    WriteFileBytes(job, "earlier"));
    }

    void ExpectEarlierSchedule() const {
        EXPECT_EVENTUALLY(FolderEntries(GetTasksFolder()), ElementsAre(L"Daily job.job"));
        EXPECT_EVENTUALLY(GetFile(job), L"earlier");
        EXPECT_THAT(CopiedItems(), ElementsAre(L"Apps1 earlier"));
        EXPECT_EQ(kMacro.Read(MacroValue::Scheduled), L"Yes");
    }

    // So that the job cannot be named. The scheduler opens each new file of its folder for a moment.
    KernelHandle LockJob() const {
        KernelHandle lock;
        EXPECT_TRUE(WaitFor([&] {
            lock.Reset(
                CreateFileW(job.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
            return static_cast<bool>(lock);
        }));
        return lock;
    }

    const std::wstring file = StoreMacroFile(kMacro.Name(), {EndItem(L"a"), EndItem(L"b")});
    const std::wstring job = GetJobFilePath(kMacro.Name());
};

// Must come first: once started, Wine's scheduler service does not stop.
TEST_F(EditorSchedule, WithoutTheServiceOrTheRunnerItSaysWhyAndChangesNothing) {
    SetScheduler(SERVICE_STOPPED);
    StoreEarlierSchedule();
    const Editor editor(file);
    const Window dialog = OpenDialog(editor);
    EXPECT_THAT(Add(dialog), EndsWith(L"could not be scheduled! The Task Scheduler service is not running."));

    ASSERT_TRUE(RemoveFile(Installed(L"ovplay.exe")));
    EXPECT_THAT(Add(dialog), HasSubstr(L"\"ovplay.exe\" is missing"));
    ExpectEarlierSchedule();
}

TEST_F(EditorSchedule, AsksForTheChosenTimeAndEitherWeekdaysOrADate) {
    const std::wstring note = ScratchPath(L"job.txt");
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, LR"(Software\Wine\AppDefaults\Orvelta.exe\DllOverrides)",
                               L"netapi32", L"native,builtin"));
    ASSERT_TRUE(SetEnvironmentVariableW(L"ORVELTA_JOB_NOTE", note.c_str()));
    ASSERT_TRUE(CopyFileW(TestProgramFile(L"switched_off_scheduler.dll").c_str(),
                          Installed(L"netapi32.dll").c_str(), TRUE));
    const Editor editor(file);
    const Window dialog = OpenDialog(editor);

    TextBox(dialog, 0).SetText(L"7");
    TextBox(dialog, 1).SetText(L"30");
    ComboBox(dialog).Choose(L"15");
    for (const wchar_t* choice : {L"Every", L"Monday", L"Friday"}) {
        Button(dialog, choice).Click();
    }
    Screenshot(L"schedule", dialog);
    EXPECT_THAT(Add(dialog), HasSubstr(L"has switched \"at\" jobs off"));
    EXPECT_EQ(GetFile(note), L"time 27000000, dates 0, weekdays 11, flags 1");

    TextBox(dialog, 0).SetText(L"30");
    TextBox(dialog, 1).SetText(L"75");
    Button(dialog, L"Next").Click();
    ComboBox(dialog).Choose(L"31");
    EXPECT_FALSE(Button(dialog, L"Friday").IsChecked());
    Add(dialog);
    EXPECT_EQ(GetFile(note), L"time 86340000, dates 40000000, weekdays 0, flags 0");
    EXPECT_FALSE(kCopy.Exists());
    EXPECT_EQ(kMacro.Read(MacroValue::Scheduled), L"");
}

TEST_F(EditorSchedule, IsAddedReplacedAndRemoved) {
    SetScheduler(SERVICE_RUNNING);
    ASSERT_TRUE(kCopy.ReplaceItems(std::vector(3, EndItem(L"stale")), 0));
    const Editor editor(file);
    const std::string command = editor::ToUtf16(GetShortPath(Installed(L"ovplay.exe")) + L" /Daily job");
    std::optional<std::string> earlierJob;
    for (int round = 0; round < 2; ++round) {
        const Window dialog = OpenDialog(editor);
        Press(VK_RETURN);
        EXPECT_EQ(AnswerMessage(), L"Task \"Daily job.ovx\"  was successfully scheduled.");
        dialog.WaitUntilGone();
        EXPECT_THAT(FolderEntries(GetTasksFolder()), ElementsAre(L"Daily job.job"));
        // Each job has an identifier of its own.
        EXPECT_EVENTUALLY(ReadFileBytes(job), AllOf(Optional(HasSubstr(command)), Ne(earlierJob)));
        earlierJob = Await(L"the job file", [this] { return ReadFileBytes(job); });
        EXPECT_THAT(CopiedItems(), ElementsAre(L"Apps0 a", L"Apps1 b"));
        EXPECT_THAT(editor.Details(), Contains(L"Scheduled: Yes"));
    }

    editor.Command({L"Tools", L"Scheduled", L"Remove from Scheduled Tasks"});
    AnswerMessage(IDYES);
    EXPECT_EVENTUALLY(editor.Details(), Contains(L"Scheduled: No"));
    EXPECT_THAT(FolderEntries(GetTasksFolder()), IsEmpty());
    EXPECT_FALSE(kCopy.Exists());
}

TEST_F(EditorSchedule, AJobThatCannotBeNamedIsWithdrawn) {
    SetScheduler(SERVICE_RUNNING);
    StoreEarlierSchedule();
    const KernelHandle lock = LockJob();
    const Editor editor(file);
    EXPECT_THAT(Add(OpenDialog(editor)), HasSubstr(L"Daily job.job\" could not be written."));
    ExpectEarlierSchedule();
}

// Another editor refreshes the copy meanwhile: that editor is this test, alive, and its rewrite has swapped
// Module and File when scheduling begins. It goes on once the editor waits for it.
TEST_F(EditorSchedule, AJobThatCannotBeNamedLeavesTheCopyWholeAsAnotherEditorWroteIt) {
    SetScheduler(SERVICE_RUNNING);
    StoreEarlierSchedule();
    const std::wstring copyKey = Concat(kMacrosKey, L'\\', kCopy.Name());
    std::vector<MacroItem> later{EndItem(L"c"), EndItem(L"d")};
    for (size_t item = 0; item < later.size(); ++item) {
        later[item].id = Concat(L"Apps", std::to_wstring(item));
    }
    ASSERT_TRUE(StageItemKeys(HKEY_LOCAL_MACHINE, copyKey, later, 0, kItemKeyNames.size()));
    const auto swap = [&](size_t key) {
        const wchar_t* itemKey = kItemKeyNames.at(key);
        return DeleteRegKeyTree(HKEY_LOCAL_MACHINE, Concat(copyKey, L'\\', itemKey)) &&
               RenameRegKey(HKEY_LOCAL_MACHINE, copyKey, StagedKeyName(itemKey), itemKey);
    };
    const auto mark = [&](RewriteStep step) {
        return WriteRegString(HKEY_LOCAL_MACHINE, kRewritesKey, kCopy.Name(),
                              FormatRewriteMark({.step = step, .serial = 5, .writer = OwnProcessStamp()}));
    };
    ASSERT_TRUE(swap(0) && swap(1) && mark(RewriteStep::Swapping));
    const KernelHandle lock = LockJob();
    const Editor editor(file);

    Button(OpenDialog(editor), L"Add").Click();
    ASSERT_TRUE(WaitFor([&] { return editor.IsBusy(); }));
    for (size_t key = 2; key < kItemKeyNames.size(); ++key) {
        ASSERT_TRUE(swap(key));
    }
    ASSERT_TRUE(mark(RewriteStep::Done));
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"Daily job.job\" could not be written."));
    EXPECT_THAT(LinesOf(kCopy.ReadItems()), ElementsAreArray(LinesOf(later)));
    EXPECT_THAT(EnumRegSubKeys(HKEY_LOCAL_MACHINE, copyKey), Each(Not(EndsWith(L".new"))));
    EXPECT_EQ(GetFile(job), L"earlier");
    EXPECT_EQ(kMacro.Read(MacroValue::Scheduled), L"Yes");
}

TEST_F(EditorSchedule, AMacroThatAnotherWindowDeletedIsNotScheduled) {
    SetScheduler(SERVICE_RUNNING);
    const Editor editor(file);
    const Window dialog = OpenDialog(editor);
    ASSERT_TRUE(kMacro.Erase());
    EXPECT_THAT(Add(dialog), EndsWith(L"could not be scheduled! It has been deleted meanwhile."));
    EXPECT_THAT(FolderEntries(GetTasksFolder()), IsEmpty());
    EXPECT_FALSE(kMacro.Exists() || kCopy.Exists());
}

}  // namespace
}  // namespace orvelta::test
