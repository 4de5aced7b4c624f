#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "common/store/pointer_file.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "editor/document/backup/backup.h"
#include "tests/desktop/editor/editor_driver.h"

// Saves, restores and copies rewrite every item of a macro. Whenever the editor is ended by force meanwhile,
// and whenever a run starts meanwhile, the macro must be found whole: as it was, or as it is written.
namespace orvelta::test {
namespace {

constexpr size_t kItemCount = 2000;
constexpr wchar_t kMacroKey[] = LR"(Software\Orvelta\Macros\Daily)";

// The runner makes a folder for each item. Not all in one parent, since Wine then takes long for each.
std::wstring FolderOf(size_t item) {
    return ScratchPath(
        Concat(LR"(made\)", std::to_wstring(item / 100), LR"(\folder)", std::to_wstring(item)));
}

std::vector<MacroItem> FolderItems() {
    std::vector<MacroItem> items;
    for (size_t item = 0; item < kItemCount; ++item) {
        const std::wstring folder = FolderOf(item);
        const size_t slash = folder.rfind(L'\\');
        items.push_back({.module = L"Explorer",
                         .file = folder.substr(slash + 1),
                         .command = L"New Folder",
                         .target = folder.substr(0, slash)});
    }
    return items;
}

// The Task column, as stored or, with `moved`, with the first two rows swapped.
TextList TasksInOrder(bool moved) {
    TextList tasks;
    for (const MacroItem& item : FolderItems()) {
        tasks.push_back(Concat(L"New Folder: ", item.target, L'\\', item.file));
    }
    if (moved) {
        std::swap(tasks[0], tasks[1]);
    }
    return tasks;
}

// Either order, without printing thousands of rows when it fails.
testing::AssertionResult ShowsWholeMacro(const TextList& tasks) {
    if (tasks == TasksInOrder(false) || tasks == TasksInOrder(true)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The list shows " << tasks.size() << " rows, the first "
                                       << ToUtf8(tasks.empty() ? L"" : tasks.front());
}

size_t FoldersMade() {
    size_t made = 0;
    for (size_t item = 0; item < kItemCount; ++item) {
        made += PathExists(FolderOf(item)) ? 1 : 0;
    }
    return made;
}

RegKeyInfo KeyInfo(const std::wstring& subKey = L"") {
    return QueryRegKeyInfo(HKEY_CURRENT_USER, Concat(kMacroKey, subKey));
}

// True from the moment that a command touches the macro's items: the macro's key holds anything but its
// nine item keys, or Module or File no longer holds every item.
bool AreItemsChanging() {
    return KeyInfo().subKeyCount != 9 || KeyInfo(LR"(\Module)").valueCount != kItemCount ||
           KeyInfo(LR"(\File)").valueCount != kItemCount;
}

// Or a skip mark has been stored: unticked, all are empty.
bool AreMarksChanging() {
    DWORD longest = 0;
    const std::wstring skip = Concat(kMacroKey, LR"(\Skip)");
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, skip.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longest, nullptr, nullptr);
        RegCloseKey(key);
    }
    return AreItemsChanging() || longest > 0;
}

std::wstring MovedBackupPath() {
    return ScratchPath(L"moved.ovq");
}

// A backup of "Daily" with its first two items swapped, while the store holds them in order.
std::wstring StoreMacroAndMovedBackup() {
    std::vector<MacroItem> moved = FolderItems();
    std::swap(moved[0], moved[1]);
    const std::wstring path = StoreMacroFile(L"Daily", moved);
    if (!editor::WriteBackup(MovedBackupPath(), L"Daily") ||
        !StoredMacro(L"Daily").ReplaceItems(FolderItems(), 1)) {
        Fail(L"Cannot write the backup");
    }
    return path;
}

std::wstring CopyPath() {
    return MacroFilePath(L"Copy");
}

bool IsCopyBegun() {
    return StoredMacro(L"Copy").Exists() || PathExists(CopyPath());
}

size_t SkippedItems() {
    return static_cast<size_t>(std::ranges::count_if(StoredMacro(L"Daily").ReadItems(),
                                                     [](const MacroItem& item) { return item.skip; }));
}

// A command that rewrites the items of the open macro "Daily", which holds FolderItems(): what starts it
// without waiting for its end, and when it has begun to change the store.
struct Rewrite {
    const char* name;
    void (*start)(const Editor& editor);
    bool (*isUnderWay)();
    bool skipsAll = false;  // once done
};

void Click(const Editor& editor, const wchar_t* button) {
    EXPECT_EVENTUALLY(ToolBar(editor).Find(button).enabled, true);
    // Not Post, which waits for the command to end.
    PostMessageW(editor.Handle(), WM_COMMAND, static_cast<WPARAM>(ToolBar(editor).Find(button).command), 0);
}

const std::array kRewrites{
    Rewrite{"SaveAfterAMove",
            [](const Editor& editor) {
                editor.List().Select(0);
                editor.Command({L"Edit", L"Move Down"});
                Click(editor, L"Save");
            },
            AreItemsChanging},
    // Unticked items are skipped: the save stores all their marks.
    Rewrite{"SaveOfTicksAlone",
            [](const Editor& editor) {
                editor.Command({L"Edit", L"Uncheck All"});
                Click(editor, L"Save");
            },
            AreMarksChanging, true},
    Rewrite{"Restore",
            [](const Editor& editor) {
                editor.Command({L"Tools", L"Backup", L"Restore Backup"});
                FileDialog().Choose(MovedBackupPath());
                EXPECT_THAT(AnswerMessage(IDYES), testing::StartsWith(L"Restore Daily.ovx"));
            },
            AreItemsChanging},
    Rewrite{"SaveAs",
            [](const Editor& editor) {
                editor.Command({L"File", L"Save As..."});
                FileDialog().Choose(CopyPath());
            },
            IsCopyBegun},
};

class InterruptedRewrite : public testing::TestWithParam<Rewrite> {
protected:
    // Opens the macro, starts the command and calls `atTheMoment` as soon as the command has begun to change
    // the store. The watch begins before the command: a restore or a copy may come soon after the last click.
    void StartRewrite(const Editor& editor, const std::function<void()>& atTheMoment) const {
        EXPECT_EVENTUALLY(editor.List().RowCount(), kItemCount);
        std::atomic<bool> begun = false;
        {
            // Without a pause: the moment is short.
            const std::jthread watch([&] {
                for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
                     std::chrono::steady_clock::now() < deadline;) {
                    if (GetParam().isUnderWay()) {
                        atTheMoment();
                        begun = true;
                        return;
                    }
                }
            });
            GetParam().start(editor);
        }
        if (!begun) {
            Fail(L"The command did not begin");
        }
    }

    const std::wstring path_ = StoreMacroAndMovedBackup();
};

// All marks or none; a run makes the folders of the items that are not skipped.
testing::AssertionResult RunsWholeMacro(const Program& run) {
    const size_t skipped = SkippedItems();
    if (skipped != 0 && skipped != kItemCount) {
        return testing::AssertionFailure() << skipped << " of the items are skipped";
    }
    if (run.WaitForExit() != 0U) {
        return testing::AssertionFailure() << "The runner failed";
    }
    if (FoldersMade() != kItemCount - skipped) {
        return testing::AssertionFailure()
               << "The runner made " << FoldersMade() << " folders for " << kItemCount - skipped << " items";
    }
    return testing::AssertionSuccess();
}

TEST_P(InterruptedRewrite, AnEditorEndedByForceLeavesTheWholeMacro) {
    {
        const Editor editor(path_);
        StartRewrite(editor, [&] { TerminateProcess(editor.Process().Handle(), 1); });
        editor.Process().WaitForExit();
    }
    const Editor editor(path_);
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemCount);
    EXPECT_TRUE(ShowsWholeMacro(editor.Tasks()));
    // A copy is whole with its file, or not there at all.
    const StoredMacro copy(L"Copy");
    if (copy.Exists() || PathExists(CopyPath())) {
        EXPECT_EQ(ReadPointerFile(CopyPath()), L"Copy");
        EXPECT_EQ(copy.Read(MacroValue::Path), CopyPath());
        EXPECT_EQ(copy.ReadItems().size(), kItemCount);
    }
    EXPECT_TRUE(RunsWholeMacro(Program(Installed(L"ovplay.exe"), L"/Daily")));
}

TEST_P(InterruptedRewrite, ARunStartedMeanwhileRunsTheWholeMacro) {
    const Editor editor(path_);
    std::optional<Program> run;
    StartRewrite(editor, [&] { run.emplace(Installed(L"ovplay.exe"), L"/Daily"); });
    // The editor may show its own box by then, so only the end of the run tells.
    std::ignore = WaitFor([&] { return !run->IsRunning(); });
    ASSERT_FALSE(run->IsRunning()) << "The runner said: " << ToUtf8(AnswerMessage());
    const size_t made = FoldersMade();
    EXPECT_TRUE(made == kItemCount || (made == 0 && GetParam().skipsAll))
        << "The runner made " << made << " folders";
}

INSTANTIATE_TEST_SUITE_P(Commands, InterruptedRewrite, testing::ValuesIn(kRewrites),
                         [](const auto& command) { return std::string(command.param.name); });

}  // namespace
}  // namespace orvelta::test
