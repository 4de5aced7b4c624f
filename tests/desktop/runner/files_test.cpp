#include "common/system/files.h"

#include <gmock/gmock.h>

#include "common/system/sized_text.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

MacroItem Explorer(const std::wstring& command, const std::wstring& file, const std::wstring& target,
                   const std::wstring& overwrite = L"-") {
    return {
        .module = L"Explorer", .file = file, .command = command, .target = target, .overwrite = overwrite};
}

TextList Entries(std::wstring_view folder = {}) {
    return FolderEntries(ScratchPath(folder));
}

TextList RecycleBin() {
    const std::wstring home = ReadSizedText(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"XDG_DATA_HOME", buffer, size); });
    return FolderEntries(L"Z:" + ReplaceAll(home + L"/Trash/files", L"/", L"\\"));
}

TEST(ExplorerItem, CopiesMovesAndRenamesFiles) {
    WriteScratchFile(LR"(in\a.txt)", "new");
    WriteScratchFile(LR"(in\b.txt)");
    WriteScratchFile(LR"(in\c.log)");
    WriteScratchFile(LR"(out\a.txt)", "old");

    PlayToEnd({
        Explorer(L"Copy File", ScratchPath(LR"(in\*.txt)"), ScratchPath(LR"(out\)"), L"Yes"),
        Explorer(L"Move File", LR"(in\c.log)", LR"(fresh\)", L"No"),
        Explorer(L"Rename File", ScratchPath(LR"(in\a.txt)"), ScratchPath(LR"(in\first.txt)")),
        Explorer(L"Rename File", ScratchPath(LR"(in\b.txt)"), L"second.txt"),
    });

    EXPECT_THAT(Entries(L"in"), ElementsAre(L"first.txt", L"second.txt"));
    EXPECT_THAT(Entries(L"out"), ElementsAre(L"a.txt", L"b.txt"));
    EXPECT_THAT(Entries(L"fresh"), ElementsAre(L"c.log"));
    EXPECT_EQ(ReadFileBytes(ScratchPath(LR"(out\a.txt)")), "new");
}

TEST(ExplorerItem, CreatesCopiesMovesAndRenamesFolders) {
    WriteScratchFile(LR"(one\sub\a.txt)");
    WriteScratchFile(LR"(two\sub\b.txt)");

    PlayToEnd({
        Explorer(L"New Folder", LR"(deep\er)", ScratchPath(L"out")),
        Explorer(L"New Folder", L"stray", L""),
        Explorer(L"Copy Folder", ScratchPath(LR"(one\)"), ScratchPath(LR"(out\)"), L"No"),
        Explorer(L"Move Folder", ScratchPath(L"two"), ScratchPath(LR"(out\)"), L"No"),
        Explorer(L"Rename Folder", ScratchPath(L"one"), ScratchPath(L"three")),
    });

    EXPECT_THAT(Entries(), ElementsAre(L"out", L"three"));
    EXPECT_THAT(Entries(L"out"), ElementsAre(L"deep", L"one", L"two"));
    EXPECT_THAT(Entries(LR"(out\deep)"), ElementsAre(L"er"));
    EXPECT_THAT(Entries(LR"(out\one\sub)"), ElementsAre(L"a.txt"));
    EXPECT_THAT(Entries(LR"(out\two\sub)"), ElementsAre(L"b.txt"));
    EXPECT_FALSE(FolderExists(LR"(C:\stray)"));
}

TEST(ExplorerItem, DeletesWhatTheUserConfirmsIntoTheBinOrForGood) {
    WriteScratchFile(L"recycled.txt");
    WriteScratchFile(L"kept.txt");
    WriteScratchFile(LR"(erased\a.txt)");

    const Program runner = Play({
        Explorer(L"Delete File", L"recycled.txt", L"Recycle Bin"),
        Explorer(L"Delete File", ScratchPath(L"kept.txt"), L"Permanently delete"),
        Explorer(L"Delete Folder", ScratchPath(L"erased"), L"Permanently delete"),
    });
    for (const wchar_t* answer : {L"Yes", L"No", L"Yes"}) {
        const Window question = WaitForWindowStarting(L"Confirm");
        Button(question, answer).Click();
        question.WaitUntilGone();
    }

    runner.WaitForExit();
    EXPECT_THAT(Entries(), ElementsAre(L"kept.txt"));
    EXPECT_THAT(RecycleBin(), ElementsAre(L"recycled.txt"));
}

// A path of this many characters in the scratch folder, with this ending.
std::wstring LongPath(size_t length, const std::wstring& ending = L"") {
    const std::wstring start = ScratchPath(L"long ");
    return start + std::wstring(length - start.size() - ending.size(), L'd') + ending;
}

std::wstring NamedInBox(const std::wstring& path, const wchar_t* failure) {
    return Concat(L'"', path.substr(0, 32), L" ... ", path.substr(path.size() - 32), L"\" ", failure,
                  L". File name is too long.");
}

// Windows makes no folder of more than 247 characters and fails without a word; file operations take no path
// of more than 259. The box tells what Windows would not.
TEST(ExplorerItem, APathThatWindowsWouldNotTakeIsToldAndNotHandedOver) {
    const std::wstring longFile = WriteScratchFile(LR"(in\a.txt)");
    const std::wstring parent = LongPath(250);
    const std::wstring renamed = ScratchPath(L"in\\") + std::wstring(240, L'r') + L".txt";
    const struct {
        MacroItem item;
        std::wstring box;
    } cases[] = {
        {Explorer(L"New Folder", std::wstring(20, L'n'), parent),
         NamedInBox(parent + L'\\' + std::wstring(20, L'n'), L"could not be created")},
        {Explorer(L"New Folder", L"n", LongPath(259)),
         NamedInBox(LongPath(259) + L"\\n", L"could not be created")},
        {Explorer(L"Rename File", longFile, std::wstring(240, L'r') + L".txt"),
         NamedInBox(renamed, L"could not be renamed")},
        {Explorer(L"Move File", longFile, LongPath(255, L"\\")),
         NamedInBox(LongPath(255, L"\\") + L"a.txt", L"could not be moved")},
        {Explorer(L"Copy File", longFile, LongPath(2'000, L"\\")),
         NamedInBox(LongPath(2'000, L"\\"), L"could not be copied")},
        {Explorer(L"Delete File", LongPath(32'767, L".txt"), L"Recycle Bin"),
         NamedInBox(LongPath(32'767, L".txt"), L"could not be deleted")},
    };
    for (size_t index = 0; const auto& [item, box] : cases) {
        SCOPED_TRACE(Concat(item.command, L' ', std::to_wstring(index)));
        const Program runner = Play({item, Mark(std::to_wstring(index++))});
        const MessageDialog shown;
        Screenshot(L"explorer_item_too_long_" + std::to_wstring(index), shown);
        EXPECT_EQ(shown.Message(), box);
        shown.Answer(IDOK);
        EXPECT_EQ(runner.WaitForExit(), 0U);
    }
    EXPECT_THAT(Entries(), ElementsAre(L"in", L"marks"));
    EXPECT_THAT(Entries(L"in"), ElementsAre(L"a.txt"));
    EXPECT_THAT(Marks(), SizeIs(std::size(cases)));
}

TEST(ExplorerItem, AnOperationOfAnEarlierVersionIsOnlyReported) {
    const Program runner =
        Play({Explorer(L"Move", WriteScratchFile(L"a.txt"), ScratchPath(L"b.txt")), Mark(L"after")});

    EXPECT_THAT(AnswerMessage(IDCANCEL), StartsWith(L"This Move operation is not compatible"));
    runner.WaitForExit();
    EXPECT_THAT(Entries(), ElementsAre(L"a.txt", L"marks"));
}

TEST(ExplorerItem, ExploreOpensTheFolder) {
    WriteScratchFile(LR"(Holiday pictures\a.txt)");
    const std::wstring folder = ScratchPath(L"Holiday pictures");

    PlayToEnd({Explorer(L"Explore", folder, folder)});

    WaitForWindowThat(L"the folder's window", [](const Window& window) {
        return ContainsNoCase(window.Caption(), L"Holiday pictures");
    });
}

}  // namespace
}  // namespace orvelta::test
