#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <thread>

#include "common/store/macro_rewrite.h"
#include "common/store/pointer_file.h"
#include "common/store/rewrite_mark.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "tests/support/folders.h"
#include "tests/support/stored_items.h"

// A rewrite of a macro's items that is cut off anywhere leaves the old items or the new ones, whole.
namespace orvelta {
namespace {

using testing::ElementsAreArray;

constexpr wchar_t kKey[] = LR"(Software\Orvelta\Macros\Daily)";
constexpr std::array kItemKeys{L"Module", L"File", L"Command",   L"Target", L"Window",
                               L"Delay",  L"Wait", L"Overwrite", L"Skip"};

std::vector<MacroItem> Items(const std::wstring& file, size_t count) {
    std::vector<MacroItem> items;
    for (size_t number = 1; number <= count; ++number) {
        items.push_back(
            test::ItemOf(Concat(L"End|", file, std::to_wstring(number), L"|End Process|-|-|00:00:00|-|-|")));
        items.back().id = Concat(L"Apps", std::to_wstring(number));
    }
    return items;
}

const std::vector<MacroItem> kOld = Items(L"old", 3);
const std::vector<MacroItem> kNew = Items(L"new", 2);

// A process that has ended: a freed id is never given out again with the same start time.
const ProcessStamp kDeadWriter{GetCurrentProcessId(), 1};

std::wstring Field(const MacroItem& item, size_t key) {
    const std::array fields{&item.module, &item.file,  &item.command, &item.target,
                            &item.window, &item.delay, &item.wait,    &item.overwrite};
    return key < fields.size() ? *fields[key] : (item.skip ? L"Skip" : L"");
}

void Mark(RewriteStep step, const ProcessStamp& writer = kDeadWriter) {
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kRewritesKey, L"Daily",
                               FormatRewriteMark({.step = step, .serial = 7, .writer = writer})));
}

// What a rewrite from kOld to kNew does, one registry change at a time, as an editor ended by force would
// leave it after any number of them.
std::vector<std::function<void()>> RewriteSteps() {
    std::vector<std::function<void()>> steps{[] { Mark(RewriteStep::Writing); }};
    for (size_t key = 0; key < kItemKeys.size(); ++key) {
        for (const MacroItem& item : kNew) {
            steps.emplace_back([key, item] {
                ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER,
                                           Concat(kKey, L'\\', StagedKeyName(kItemKeys[key])), item.id,
                                           Field(item, key)));
            });
        }
    }
    steps.emplace_back([] { Mark(RewriteStep::Swapping); });
    for (const wchar_t* key : kItemKeys) {
        steps.emplace_back(
            [key] { ASSERT_TRUE(DeleteRegKeyTree(HKEY_CURRENT_USER, Concat(kKey, L'\\', key))); });
        steps.emplace_back(
            [key] { ASSERT_TRUE(RenameRegKey(HKEY_CURRENT_USER, kKey, StagedKeyName(key), key)); });
    }
    return steps;
}

// Where the macro stands after the cut: the first of the steps that made the new items the macro's.
size_t FirstStepOfNewItems() {
    return 1 + kItemKeys.size() * kNew.size() + 1;
}

class CutRewrite : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        ASSERT_TRUE(macro.Erase());
        ASSERT_TRUE(macro.ReplaceItems(kOld, 1));
        const std::vector<std::function<void()>> steps = RewriteSteps();
        for (size_t step = 0; step < GetParam(); ++step) {
            steps.at(step)();
        }
    }

    const std::vector<MacroItem>& Expected() const {
        return GetParam() < FirstStepOfNewItems() ? kOld : kNew;
    }

    const StoredMacro macro{L"Daily"};
};

TEST_P(CutRewrite, ReadersFindOneWholeMacroAndTheNextStartPutsItInPlace) {
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(Expected()));
    EXPECT_EQ(macro.ReadItem(L"Apps3").has_value(), &Expected() == &kOld);

    ASSERT_TRUE(FinishInterruptedRewrites(Hive::User));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(Expected()));
    for (const std::wstring& key : EnumRegSubKeys(HKEY_CURRENT_USER, kKey)) {
        EXPECT_THAT(kItemKeys, testing::Contains(key));
    }
    EXPECT_THAT(ParseRewriteMark(ReadRegString(HKEY_CURRENT_USER, kRewritesKey, L"Daily")),
                testing::Optional(testing::Field(&RewriteMark::step, RewriteStep::Done)));
}

TEST_P(CutRewrite, TheNextRewriteStartsFromTheWholeMacro) {
    const std::vector<MacroItem> later = Items(L"later", 4);
    ASSERT_TRUE(macro.ReplaceItems(later, 1));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(later));
    EXPECT_EQ(EnumRegSubKeys(HKEY_CURRENT_USER, kKey).size(), kItemKeys.size());
}

// No step, each step of the staging and the swap, and all of them.
INSTANTIATE_TEST_SUITE_P(AtEachStep, CutRewrite, testing::Range<size_t>(0, RewriteSteps().size() + 1));

TEST(Rewrite, TheMarkOfAWriterAtWorkIsLeftToIt) {
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1));
    const std::vector<std::function<void()>> steps = RewriteSteps();
    for (size_t step = 1; step < 3; ++step) {
        steps[step]();
    }
    Mark(RewriteStep::Writing, OwnProcessStamp());
    ASSERT_TRUE(FinishInterruptedRewrites(Hive::User));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kOld));
    EXPECT_EQ(EnumRegSubKeys(HKEY_CURRENT_USER, kKey).size(), kItemKeys.size() + 1);
}

TEST(Rewrite, AReaderNeverFindsPartOfARewrite) {
    const StoredMacro macro(L"Daily");
    const std::vector<MacroItem> large = Items(L"large", 300);
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1));
    std::atomic<bool> writing = true;
    std::thread writer([&] {
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(macro.ReplaceItems(round % 2 ? kOld : large, 1));
        }
        writing = false;
    });
    size_t reads = 0;
    for (; writing; ++reads) {
        const std::vector<MacroItem> items = macro.ReadItems();
        ASSERT_TRUE(items == kOld || items == large) << "read " << items.size() << " items";
    }
    writer.join();
    EXPECT_GT(reads, 0U);
}

// A wizard's macro takes the place of an older namesake whole. Its values are staged with its items and
// change in the same swap, so that no forced end leaves the new items with the old options or counter.
TEST(Rewrite, AMacroWrittenOverANamesakeTakesItsPlaceWhole) {
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1) && macro.WriteFlag(MacroValue::Alert, true) &&
                macro.Write(MacroValue::AppsCounter, L"3"));
    const MacroContent fresh{.items = kNew, .firstNumber = 1, .counter = 2};
    ASSERT_TRUE(macro.WriteContent(LR"(C:\Daily.ovx)", fresh));
    EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kKey, L"Alert"), std::nullopt);
    EXPECT_EQ(macro.Read(MacroValue::AppsCounter), L"2");
    EXPECT_EQ(macro.Read(MacroValue::Path), LR"(C:\Daily.ovx)");
    EXPECT_EQ(macro.Read(MacroValue::Name), L"Daily");
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kNew));
    EXPECT_EQ(EnumRegSubKeys(HKEY_CURRENT_USER, kKey).size(), kItemKeys.size());
}

// Staged keys that no rewrite explains: readers pass them over, and the next write drops them.
TEST(Rewrite, AMarkThatCannotBeReadCountsAsADeadWritersAtTheNextWrite) {
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1));
    const std::vector<std::function<void()>> steps = RewriteSteps();
    for (size_t step = 1; step < FirstStepOfNewItems(); ++step) {
        steps[step]();
    }
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kRewritesKey, L"Daily", L"Swapping soon"));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kOld));
    ASSERT_TRUE(macro.AddItem(kNew[0]));
    EXPECT_EQ(macro.ReadItems().size(), kOld.size() + 1);
    EXPECT_EQ(EnumRegSubKeys(HKEY_CURRENT_USER, kKey).size(), kItemKeys.size());
}

// Older backups copied the macro's key without its mark. A rewrite stages Module first and swaps it first.
TEST(Rewrite, ACopyTakenWithoutItsMarkIsReadAsTheStepItWasTakenIn) {
    const TextList all{L"Apps1", L"Apps2"};
    const struct {
        TextList topKeys;
        TextList skipStaged;
        bool inSwap;
    } cases[] = {
        {{L"Module", L"File", L"Skip"}, {}, false},
        {{L"Module", L"File", L"Skip", L"Module.new", L"File.new"}, {}, false},
        {{L"Module", L"File", L"Skip", L"Module.new", L"File.new", L"Skip.new"}, all, false},
        {{L"Module", L"File", L"File.new", L"Skip.new"}, all, true},
        {{L"Module", L"File", L"Skip", L"skip.NEW"}, all, true},
        {{L"Module", L"File", L"Skip", L"Skip.new"}, {L"Apps1"}, false},
        {{L"Module", L"File", L"Skip", L"Values.new"}, {}, true},
    };
    for (const auto& copy : cases) {
        const auto valueNames = [&](std::wstring_view key) {
            return EqualsNoCase(key, L"Module")     ? all
                   : EqualsNoCase(key, L"skip.new") ? copy.skipStaged
                                                    : all;
        };
        EXPECT_EQ(WasCopiedInSwap(copy.topKeys, valueNames), copy.inSwap)
            << test::ToUtf8(Join(copy.topKeys, L","));
    }
}

// Where a reader of the whole macro finds each key below the macro's key, before the swap and during it.
TEST(Rewrite, AReaderFindsTheStagedKeysInPlaceOfThoseTheyReplaceOnlyDuringTheSwap) {
    const TextList topKeys{L"Module", L"Module.new", L"File", L"Older", L"Values.new"};
    const struct {
        const wchar_t* path;
        bool staged;
        std::optional<std::wstring> found;
    } cases[] = {
        {L"", false, L""},
        {L"\\Module", false, L"\\Module"},
        {L"\\Module.new", false, std::nullopt},
        {L"\\Values.new\\Newer", false, std::nullopt},
        {L"\\Older", false, L"\\Older"},
        {L"", true, std::nullopt},
        {L"\\Module", true, std::nullopt},
        {L"\\MODULE.NEW\\Below", true, L"\\MODULE\\Below"},
        {L"\\File", true, L"\\File"},
        {L"\\Older", true, std::nullopt},
        {L"\\Values.new", true, L""},
        {L"\\Values.new\\Newer", true, L"\\Newer"},
        {L"\\Values.new\\Skip", true, std::nullopt},
    };
    for (const auto& key : cases) {
        EXPECT_EQ(WholeMacroPath(key.path, topKeys, key.staged), key.found)
            << test::ToUtf8(key.path) << (key.staged ? " staged" : "");
    }
}

TEST(Rewrite, ErasingTheMacroTakesItsMarkAlong) {
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.ReplaceItems(kOld, 1));
    ASSERT_TRUE(macro.Erase());
    EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kRewritesKey, L"Daily"), std::nullopt);
}

// A restore stages the macro's own values too. Readers take them from there while the items are swapped, and
// the next start puts them in place: all of the new ones, and none of the old that the new macro lacks.
TEST(Rewrite, TheStagedValuesOfAWholeMacroAreItsValuesOnceStaged) {
    const StoredMacro macro(L"Daily");
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1) && macro.WriteFlag(MacroValue::Alert, true) &&
                WriteRegString(HKEY_CURRENT_USER, Concat(kKey, LR"(\Older)"), L"a", L"b"));
    const std::wstring staged = Concat(kKey, L'\\', kStagedValuesKey);
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, staged, L"Confirmation", L"1") &&
                WriteRegString(HKEY_CURRENT_USER, Concat(staged, LR"(\Newer)"), L"c", L"d"));
    EXPECT_TRUE(macro.ReadFlag(MacroValue::Alert));

    const std::vector<std::function<void()>> steps = RewriteSteps();
    for (size_t step = 0; step < FirstStepOfNewItems() + 2; ++step) {
        steps[step]();
    }
    EXPECT_FALSE(macro.ReadFlag(MacroValue::Alert));
    EXPECT_TRUE(macro.ReadFlag(MacroValue::Confirmation));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kNew));

    ASSERT_TRUE(FinishInterruptedRewrites(Hive::User));
    EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kKey, L"Alert"), std::nullopt);
    EXPECT_TRUE(macro.ReadFlag(MacroValue::Confirmation));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kNew));
    const TextList keys = EnumRegSubKeys(HKEY_CURRENT_USER, kKey);
    EXPECT_THAT(keys, testing::Contains(L"Newer"));
    EXPECT_THAT(keys, testing::Not(testing::Contains(L"Older")));
    EXPECT_EQ(keys.size(), kItemKeys.size() + 1);
}

TEST(Rewrite, CheckMarksLandTogetherAndKeepThoseOfItemsTheListLacks) {
    const StoredMacro macro(L"Daily");
    const std::wstring skipKey = Concat(kKey, LR"(\Skip)");
    ASSERT_TRUE(macro.Erase() && macro.ReplaceItems(kOld, 1));
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, skipKey, L"Apps3", L"Skip"));
    std::vector<MacroItem> listed(kOld.begin(), kOld.begin() + 2);
    listed[0].skip = false;
    listed[1].skip = true;
    ASSERT_TRUE(macro.WriteSkipMarks(listed));

    std::vector<bool> skips;
    for (const MacroItem& item : macro.ReadItems()) {
        skips.push_back(item.skip);
    }
    EXPECT_THAT(skips, testing::ElementsAre(false, true, true));
    TextList order;
    ListRegValueNames(HKEY_CURRENT_USER, skipKey, order);
    EXPECT_THAT(order, testing::ElementsAre(L"Apps1", L"Apps2", L"Apps3"));
    EXPECT_EQ(EnumRegSubKeys(HKEY_CURRENT_USER, kKey).size(), kItemKeys.size());
}

// A new macro is made whole before its pointer file is written. What a forced end left before that goes.
TEST(Creation, ACutOffMacroIsErasedUnlessItsFileWasWritten) {
    const std::wstring path = test::ScratchPath(L"Fresh.ovx");
    const struct {
        bool fileWritten;
        ProcessStamp writer;
        bool kept;
    } cases[] = {{false, kDeadWriter, false}, {true, kDeadWriter, true}, {false, OwnProcessStamp(), true}};
    for (const auto& cut : cases) {
        const StoredMacro macro(L"Fresh");
        ASSERT_TRUE(RemoveFile(path) && macro.Erase());
        ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, kCreationsKey, L"Fresh",
                                   FormatRewriteMark({.step = RewriteStep::Writing, .writer = cut.writer})) &&
                    macro.Write(MacroValue::Path, path) && macro.ReplaceItems(kOld, 1));
        ASSERT_TRUE(!cut.fileWritten || WritePointerFile(path, L"Fresh"));

        ASSERT_TRUE(FinishInterruptedRewrites(Hive::User));
        EXPECT_EQ(macro.Exists(), cut.kept);
        EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kCreationsKey, L"Fresh").has_value(),
                  cut.writer == OwnProcessStamp());
    }
    ASSERT_TRUE(DeleteRegValue(HKEY_CURRENT_USER, kCreationsKey, L"Fresh"));
}

TEST(Creation, AFailureLeavesNoMacro) {
    const StoredMacro macro(L"Fresh");
    ASSERT_TRUE(macro.Erase());
    EXPECT_FALSE(macro.Create([&] { return macro.ReplaceItems(kOld, 1) && false; }));
    EXPECT_FALSE(macro.Exists());
    EXPECT_TRUE(macro.Create([&] { return macro.ReplaceItems(kOld, 1); }));
    EXPECT_FALSE(macro.Create([] { return true; }));
    EXPECT_THAT(macro.ReadItems(), ElementsAreArray(kOld));
    EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, kCreationsKey, L"Fresh"), std::nullopt);
}

TEST(RewriteMarks, ReadBackAsWrittenAndRefuseAnythingElse) {
    const RewriteMark swapping{
        .step = RewriteStep::Swapping, .serial = 12, .writer = {40, 133000000000000000}};
    EXPECT_EQ(ParseRewriteMark(FormatRewriteMark(swapping)), swapping);
    EXPECT_EQ(FormatRewriteMark({.serial = 3}), L"Done 3");
    EXPECT_EQ(NextRewrite(ParseRewriteMark(L"Done 3")).serial, 4U);
    EXPECT_EQ(NextRewrite(std::nullopt).serial, 1U);
    for (const wchar_t* text : {L"", L"Done", L"Done x", L"Done 3 4 5", L"Writing 3", L"Writing 3 -1 5",
                                L"Writing 3 99999999999 5", L"writing 3 4 5", L"Swapping 3 4 5 6"}) {
        EXPECT_EQ(ParseRewriteMark(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace orvelta
