#include <gmock/gmock.h>

#include <array>

#include "common/store/rewrite_mark.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "editor/document/backup/backup.h"
#include "editor/document/backup/stored_tree.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/stored_items.h"

// The editor meets a macro in the middle of another program's rewrite, or with staged keys and marks that no
// rewrite explains. Whatever it backs up, restores or runs is one whole macro.
namespace orvelta::test {
namespace {

using namespace testing;

constexpr wchar_t kKey[] = LR"(Software\Orvelta\Macros\M)";
constexpr std::array kItemKeys{L"Module", L"File", L"Command",   L"Target", L"Window",
                               L"Delay",  L"Wait", L"Overwrite", L"Skip"};

std::wstring Parent(wchar_t name) {
    return ScratchPath(std::wstring(1, static_cast<wchar_t>(towupper(name))));
}

// "New Folder" items that make a in A, b in B and so on.
std::vector<MacroItem> FolderItems(std::wstring_view names) {
    std::vector<MacroItem> items;
    for (const wchar_t name : names) {
        items.push_back({.id = Concat(L"Apps", std::to_wstring(items.size() + 1)),
                         .module = L"Explorer",
                         .file = std::wstring(1, name),
                         .command = L"New Folder",
                         .target = Parent(name),
                         .window = L"-",
                         .delay = L"00:00:00",
                         .wait = L"-",
                         .overwrite = L"-"});
    }
    return items;
}

// The new version moves d to the top. Each test has a scratch folder of its own.
std::vector<MacroItem> OldItems() {
    return FolderItems(L"abcd");
}

std::vector<MacroItem> NewItems() {
    return FolderItems(L"dabc");
}

void StageKey(size_t key, size_t count = 4) {
    const std::vector<MacroItem> items = NewItems();
    for (size_t item = 0; item < count; ++item) {
        ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, Concat(kKey, L'\\', StagedKeyName(kItemKeys[key])),
                                   items[item].id, FieldOfKey(items[item], key)));
    }
}

void WriteMarkText(const std::wstring& text) {
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kRewritesKey, L"M", text));
}

// Where another program's rewrite of M from OldItems() to NewItems() stands. That program is this test:
// alive, and not the editor.
enum class Step {
    Writing,      // Module.new and File.new written, Command.new half
    HalfSwapped,  // Module and File swapped, the other seven still staged
};

void FreezeRewrite(Step step) {
    StoreMacroFile(L"M", OldItems());
    if (step == Step::Writing) {
        StageKey(0);
        StageKey(1);
        StageKey(2, 2);
    } else {
        for (size_t key = 0; key < kItemKeys.size(); ++key) {
            StageKey(key);
        }
        for (const wchar_t* key : {L"Module", L"File"}) {
            ASSERT_TRUE(DeleteRegKeyTree(HKEY_CURRENT_USER, Concat(kKey, L'\\', key)) &&
                        RenameRegKey(HKEY_CURRENT_USER, kKey, StagedKeyName(key), key));
        }
    }
    const RewriteStep marked = step == Step::Writing ? RewriteStep::Writing : RewriteStep::Swapping;
    WriteMarkText(FormatRewriteMark({.step = marked, .serial = 5, .writer = OwnProcessStamp()}));
}

std::vector<MacroItem> ItemsReadAt(Step step) {
    return step == Step::Writing ? OldItems() : NewItems();
}

// "d in D" for each item, in the order of the ids, as a run would make its folders.
TextList PairsOf(const std::vector<MacroItem>& items) {
    TextList pairs;
    for (const MacroItem& item : items) {
        pairs.push_back(Concat(item.file, L" in ", item.target));
    }
    return pairs;
}

TextList PairsIn(const editor::KeyTree& tree, const std::wstring& macroPath) {
    const auto valuesOf = [&](const wchar_t* key) {
        for (const editor::TreeKey& listed : tree) {
            if (EqualsNoCase(listed.path, Concat(macroPath, L'\\', key))) {
                return listed.values;
            }
        }
        return std::vector<editor::TreeValue>();
    };
    TextList pairs;
    for (const editor::TreeValue& file : valuesOf(L"File")) {
        for (const editor::TreeValue& target : valuesOf(L"Target")) {
            if (EqualsNoCase(file.name, target.name)) {
                pairs.push_back(
                    Concat(editor::FromUtf16(file.data), L" in ", editor::FromUtf16(target.data)));
            }
        }
    }
    return pairs;
}

TextList StagedNamesIn(const editor::KeyTree& tree) {
    TextList names;
    for (const editor::TreeKey& key : tree) {
        if (ToLower(key.path).find(L".new") != std::wstring::npos) {
            names.push_back(key.path);
        }
    }
    return names;
}

TextList StagedNamesInStore() {
    return StagedNamesIn(editor::StoredTree(Hive::User, kKey).Read().value_or(editor::KeyTree()));
}

// The folders that a run of M has made, each as "d in D".
TextList FoldersMade() {
    TextList made;
    for (const wchar_t parent : std::wstring_view(L"abcd")) {
        for (const wchar_t name : std::wstring_view(L"abcd")) {
            if (PathExists(Concat(Parent(parent), L'\\', name))) {
                made.push_back(Concat(std::wstring(1, name), L" in ", Parent(parent)));
            }
        }
    }
    return made;
}

TextList RunM() {
    for (const wchar_t parent : std::wstring_view(L"abcd")) {
        RemoveTree(Parent(parent));
    }
    EXPECT_EQ(Program(Installed(L"ovplay.exe"), L"/M").WaitForExit(), 0U);
    return FoldersMade();
}

struct Subject {
    const wchar_t* command;
    std::wstring lastLine;
    std::wstring macroPath;  // in the backup's tree
};
const Subject kSubjects[] = {{L"Current Macro", L"M", L""}, {L"All Macros", L"ballmacrosidall4412", L"\\M"}};

TEST(CaughtRewrite, ABackupHoldsTheMacroThatReadersFindWholeAndNoStagedKey) {
    for (const Step step : {Step::Writing, Step::HalfSwapped}) {
        FreezeRewrite(step);
        const Editor editor(MacroFilePath(L"M"));
        EXPECT_EVENTUALLY(editor.List().RowCount(), OldItems().size());
        for (const Subject& subject : kSubjects) {
            SCOPED_TRACE(ToUtf8(subject.command));
            const std::wstring path =
                ScratchPath(Concat(subject.lastLine, std::to_wstring(static_cast<int>(step)), L".ovq"));
            editor.Command({L"Tools", L"Backup", subject.command});
            FileDialog().Choose(path);
            EXPECT_EQ(AnswerMessage(), L"Done!");
            const std::optional<editor::Backup> backup = editor::ReadBackup(path);
            ASSERT_TRUE(backup.has_value());
            EXPECT_EQ(backup->subject, subject.lastLine);
            EXPECT_EQ(PairsIn(backup->tree, subject.macroPath), PairsOf(ItemsReadAt(step)));
            EXPECT_THAT(StagedNamesIn(backup->tree), IsEmpty());
        }
    }
}

// As the editor wrote backups before it read them as a whole: the macro's key as it stood.
std::wstring WriteEarlierBackup(Step step, const Subject& subject) {
    FreezeRewrite(step);
    const std::wstring key = subject.lastLine == L"M" ? kKey : kMacrosKey;
    const std::optional<editor::KeyTree> raw = editor::StoredTree(Hive::User, key).Read();
    EXPECT_THAT(StagedNamesIn(raw.value()), Not(IsEmpty()));
    const std::wstring path = WriteScratchFile(
        L"earlier.ovq",
        editor::FormatBackupFile(editor::FormatRegistryExport(*raw, key), ToUtf8(subject.lastLine)));
    // The rewrite has long ended; M has changed since.
    EXPECT_TRUE(StoredMacro(L"M").Erase());
    StoreMacroFile(L"M", {EndItem(L"later")});
    return path;
}

TEST(CaughtRewrite, AnEarlierBackupTakenDuringARewriteRestoresOneWholeMacro) {
    const Editor editor(StoreMacroFile(L"Other"));
    for (const Step step : {Step::Writing, Step::HalfSwapped}) {
        for (const Subject& subject : kSubjects) {
            SCOPED_TRACE(ToUtf8(subject.command));
            const std::wstring backup = WriteEarlierBackup(step, subject);
            editor.Command({L"Tools", L"Backup", L"Restore Backup"});
            FileDialog().Choose(backup);
            AnswerMessage(IDYES);
            EXPECT_THAT(AnswerMessage(), AnyOf(L"M.ovx successfully restored!", StartsWith(L"Done!")));
            EXPECT_THAT(StagedNamesInStore(), IsEmpty());
            EXPECT_EQ(StoredMacro(L"M").ReadItems(), ItemsReadAt(step));
            EXPECT_THAT(RunM(), UnorderedElementsAreArray(PairsOf(OldItems())));
        }
    }
}

// Readers pass such keys over, but a backup would carry them.
TEST(CaughtRewrite, StagedKeysThatNoMarkExplainsGoAtTheNextStartAndTheNextRewrite) {
    const auto stageAll = [](const wchar_t* mark) {
        for (size_t key = 0; key < kItemKeys.size(); ++key) {
            StageKey(key);
        }
        if (mark) {
            WriteMarkText(mark);
        } else {
            ASSERT_TRUE(DeleteRegValue(HKEY_CURRENT_USER, kRewritesKey, L"M"));
        }
    };
    for (const wchar_t* mark : {L"Swapping soon", L"", static_cast<const wchar_t*>(nullptr), L"Done 3"}) {
        SCOPED_TRACE(mark ? ToUtf8(Quoted(mark)) : "no mark");
        StoreMacroFile(L"M", OldItems());
        stageAll(mark);
        const Editor editor(MacroFilePath(L"M"));
        EXPECT_EVENTUALLY(editor.List().RowCount(), OldItems().size());
        EXPECT_THAT(StagedNamesInStore(), IsEmpty());
        EXPECT_EQ(StoredMacro(L"M").ReadItems(), OldItems());

        stageAll(mark);
        editor.List().Select(3);
        editor.Command({L"Edit", L"Move Up"});
        editor.Command({L"Edit", L"Move Up"});
        editor.Command({L"Edit", L"Move Up"});
        editor.Command({L"Edit", L"Save"});
        EXPECT_EVENTUALLY(StoredMacro(L"M").ReadItems(), NewItems());
        EXPECT_THAT(StagedNamesInStore(), IsEmpty());
        editor.Exit();
    }
}

}  // namespace
}  // namespace orvelta::test
