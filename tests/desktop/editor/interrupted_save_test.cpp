#include <gmock/gmock.h>

#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"

// A save rewrites every item of the macro. Whenever the editor is ended by force meanwhile, and whenever a
// run starts meanwhile, the macro must be found whole: as it was, or as it is saved.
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

// True from the moment that the save touches the store: the macro's key holds anything but its nine item
// keys, or Module or File no longer holds every item.
bool IsSaveUnderWay() {
    const RegKeyInfo macro = QueryRegKeyInfo(HKEY_CURRENT_USER, kMacroKey);
    const RegKeyInfo modules = QueryRegKeyInfo(HKEY_CURRENT_USER, Concat(kMacroKey, LR"(\Module)"));
    const RegKeyInfo files = QueryRegKeyInfo(HKEY_CURRENT_USER, Concat(kMacroKey, LR"(\File)"));
    return macro.subKeyCount != 9 || modules.valueCount != kItemCount || files.valueCount != kItemCount;
}

class InterruptedSave : public testing::Test {
protected:
    // Opens the macro, moves its first row down and clicks Save without waiting for the save. Returns once
    // the save has begun to change the store.
    Editor StartSaving() const {
        Editor editor(path_);
        EXPECT_EVENTUALLY(editor.List().RowCount(), kItemCount);
        editor.List().Select(0);
        editor.Command({L"Edit", L"Move Down"});
        EXPECT_EVENTUALLY(ToolBar(editor).Find(L"Save").enabled, true);
        // Not Post, which waits for the save to end.
        PostMessageW(editor.Handle(), WM_COMMAND, static_cast<WPARAM>(ToolBar(editor).Find(L"Save").command),
                     0);
        // Without a pause: the moment is short.
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !IsSaveUnderWay();) {
            if (std::chrono::steady_clock::now() > deadline) {
                Fail(L"The save did not begin");
            }
        }
        return editor;
    }

    const std::wstring path_ = StoreMacroFile(L"Daily", FolderItems());
};

TEST_F(InterruptedSave, AnEditorEndedByForceLeavesTheWholeMacro) {
    {
        Editor editor = StartSaving();
        ASSERT_TRUE(TerminateProcess(editor.Process().Handle(), 1));
        editor.Process().WaitForExit();
    }
    const Editor editor(path_);
    EXPECT_EVENTUALLY(editor.List().RowCount(), kItemCount);
    EXPECT_TRUE(ShowsWholeMacro(editor.Tasks()));

    EXPECT_EQ(Program(Installed(L"ovplay.exe"), L"/Daily").WaitForExit(), 0U);
    EXPECT_EQ(FoldersMade(), kItemCount);
}

TEST_F(InterruptedSave, ARunStartedMeanwhileRunsTheWholeMacro) {
    const Editor editor = StartSaving();
    const Program run(Installed(L"ovplay.exe"), L"/Daily");
    ASSERT_TRUE(WaitFor([&] { return !run.IsRunning() || IsMessageShown(); }));
    ASSERT_FALSE(run.IsRunning()) << "The runner said: " << ToUtf8(AnswerMessage());
    EXPECT_EQ(FoldersMade(), kItemCount);
    EXPECT_EVENTUALLY(editor.Tasks() == TasksInOrder(true), true);
}

}  // namespace
}  // namespace orvelta::test
