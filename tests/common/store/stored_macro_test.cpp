#include "common/store/stored_macro.h"

#include <gmock/gmock.h>

#include "common/store/machine_copy.h"
#include "tests/support/stored_items.h"

namespace orvelta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr wchar_t kKey[] = L"Software\\Orvelta\\Macros\\Daily";

MacroItem Ending(const std::wstring& program) {
    return {.module = L"End", .file = program};
}

// "Apps1=a" for each item.
TextList IdsAndFiles(const StoredMacro& macro) {
    TextList lines;
    for (const MacroItem& item : macro.ReadItems()) {
        lines.push_back(Concat(item.id, L'=', item.file));
    }
    return lines;
}

void Put(const wchar_t* field, const std::wstring& id, const std::wstring& text) {
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, Concat(kKey, L'\\', field), id, text));
}

class Macros : public testing::Test {
protected:
    void Add(std::initializer_list<const wchar_t*> programs) {
        for (const wchar_t* program : programs) {
            ASSERT_TRUE(macro.AddItem(Ending(program)));
        }
    }

    const StoredMacro macro{L"Daily"};
};

TEST_F(Macros, AnItemIsOneValueInEachOfNineKeys) {
    ASSERT_TRUE(macro.AddItem(test::ItemOf(L"1|2|3|4|5|6|7|8|Skip")));
    TextList stored;
    for (const wchar_t* field :
         {L"Module", L"File", L"Command", L"Target", L"Window", L"Delay", L"Wait", L"Overwrite", L"Skip"}) {
        stored.push_back(ReadRegString(HKEY_CURRENT_USER, Concat(kKey, L'\\', field), L"Apps1"));
    }
    EXPECT_EQ(Join(stored, L"|"), L"1|2|3|4|5|6|7|8|Skip");
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, kKey, L"AppsCounter"), L"1");
    EXPECT_EQ(macro.ReadItem(L"Apps1"), macro.ReadItems().at(0));
    EXPECT_EQ(macro.ReadItem(L"Apps2"), std::nullopt);
}

TEST_F(Macros, TwelveItemsReadBackInOrder) {
    TextList expected;
    for (int number = 1; number <= 12; ++number) {
        Add({std::to_wstring(number).c_str()});
        expected.push_back(Concat(L"Apps", std::to_wstring(number), L'=', std::to_wstring(number)));
    }
    EXPECT_EQ(IdsAndFiles(macro), expected);
}

TEST_F(Macros, FieldsAreJoinedByIdNotByPosition) {
    Put(L"Module", L"Apps1", L"End");
    Put(L"Module", L"Apps2", L"End");
    Put(L"File", L"Apps0", L"orphan");
    Put(L"File", L"apps2", L"b");
    Put(L"Skip", L"Apps2", L"Skip");
    EXPECT_THAT(test::LinesOf(macro.ReadItems()),
                ElementsAre(L"Apps1=End|||||||", L"Apps2=End|b|||||||Skip"));
}

// As a backup may hold them, such as the expandable text "hex(2)".
TEST_F(Macros, AnItemOfOtherValueTypesReadsTheSameAloneAndWithAllOthers) {
    const auto put = [](const wchar_t* field, DWORD type, std::wstring_view data) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Concat(kKey, L'\\', field).c_str(), L"Apps1", type,
                                  data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    };
    using namespace std::string_view_literals;
    put(L"Module", REG_EXPAND_SZ, L"Watch\0"sv);
    SetEnvironmentVariableW(L"OV_TEST", L"expanded");
    put(L"File", REG_EXPAND_SZ, L"%OV_TEST%.exe\0"sv);
    put(L"Command", REG_MULTI_SZ, L"If it starts...\0\0"sv);
    put(L"Target", REG_BINARY, L"t"sv);
    put(L"Skip", REG_EXPAND_SZ, L"Skip"sv);

    const std::optional<MacroItem> item = macro.ReadItem(L"Apps1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->module, L"Watch");
    EXPECT_EQ(item->file, L"expanded.exe");
    EXPECT_TRUE(item->skip);
    EXPECT_THAT(macro.ReadItems(), ElementsAre(*item));
}

TEST_F(Macros, ANewItemNeverTakesAnIdInUse) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"Apps3"},
        {L"junk", L"Apps3"},
        {L"1", L"Apps3"},
        {L"-4", L"Apps3"},
        {L"7", L"Apps8"},
        {L"32767", L"Apps32768"},
        {L"4611686018427387904", L"Apps4611686018427387905"},
        {L"9223372036854775807", L"Apps9223372036854775808"},
        {L"0099999999999999999999", L"Apps100000000000000000000"},
    };
    for (const auto& [counter, id] : cases) {
        ASSERT_TRUE(macro.Erase());
        Add({L"a", L"b"});
        ASSERT_TRUE(macro.Write(MacroValue::AppsCounter, counter));
        Add({L"c"});
        EXPECT_THAT(IdsAndFiles(macro), ElementsAre(L"Apps1=a", L"Apps2=b", Concat(id, L"=c"))) << counter;
        EXPECT_EQ(L"Apps" + macro.Read(MacroValue::AppsCounter), id);
    }
}

// However long the numbers, the counter is never lowered and new items come after all others, one or several.
TEST_F(Macros, NewItemsFollowTheHighestNumberOfAnyLength) {
    struct Case {
        const wchar_t* highest;
        const wchar_t* counter;
        const wchar_t* added[3];
        const wchar_t* counterAfter;
    };
    const Case cases[] = {
        {L"4611686018427387905",
         L"4611686018427387904",
         {L"4611686018427387906", L"4611686018427387907", L"4611686018427387908"},
         L"4611686018427387909"},
        {L"99999999999999999999",
         L"2",
         {L"100000000000000000000", L"100000000000000000001", L"100000000000000000002"},
         L"100000000000000000003"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(macro.Erase());
        Add({L"a"});
        const std::wstring highest = Concat(L"Apps", c.highest);
        Put(L"Module", highest, L"End");
        ASSERT_TRUE(macro.OverwriteItem({.id = highest, .module = L"End", .file = L"b"}));
        ASSERT_TRUE(macro.Write(MacroValue::AppsCounter, c.counter));

        Add({L"c"});
        ASSERT_TRUE(macro.AddItems(std::vector{Ending(L"d"), Ending(L"e")}));
        EXPECT_THAT(IdsAndFiles(macro),
                    ElementsAre(L"Apps1=a", Concat(highest, L"=b"), Concat(L"Apps", c.added[0], L"=c"),
                                Concat(L"Apps", c.added[1], L"=d"), Concat(L"Apps", c.added[2], L"=e")));
        EXPECT_EQ(macro.Read(MacroValue::AppsCounter), c.counterAfter);
    }
}

TEST_F(Macros, NumbersAreNotUsedAgain) {
    Add({L"a", L"b"});
    ASSERT_TRUE(macro.RemoveItem(L"Apps2"));
    ASSERT_TRUE(macro.AddItems(std::vector{Ending(L"c"), Ending(L"d")}));
    Add({L"e"});
    EXPECT_THAT(IdsAndFiles(macro), ElementsAre(L"Apps1=a", L"Apps3=c", L"Apps4=d", L"Apps6=e"));
    EXPECT_EQ(FindRegString(HKEY_CURRENT_USER, Concat(kKey, L"\\Skip"), L"Apps2"), std::nullopt);
}

TEST_F(Macros, OverwritingKeepsTheSkipMarkAndNeverRevivesAnItem) {
    ASSERT_TRUE(macro.AddItem({.module = L"End", .skip = true}));
    EXPECT_TRUE(macro.OverwriteItem({.id = L"Apps1", .module = L"Unload"}));
    EXPECT_FALSE(macro.OverwriteItem({.id = L"Apps2", .module = L"Unload"}));
    EXPECT_THAT(test::LinesOf(macro.ReadItems()), ElementsAre(L"Apps1=Unload|-|-|-|-|00:00:00|-|-|Skip"));
}

TEST_F(Macros, ReplacingRenumbersAndLeavesTheCounter) {
    Add({L"a", L"b", L"c"});
    const std::vector<MacroItem> items = macro.ReadItems();
    ASSERT_TRUE(macro.ReplaceItems(std::vector{items[2], items[0]}, 1));
    EXPECT_THAT(IdsAndFiles(macro), ElementsAre(L"Apps1=c", L"Apps2=a"));
    EXPECT_EQ(macro.Read(MacroValue::AppsCounter), L"3");
}

TEST_F(Macros, ARefusedWriteIsReportedAndLeavesNoHalfItem) {
    for (const wchar_t* key : {L"Daily", L"Daily\\Skip", L"Daily\\Overwrite", L"Daily\\Module"}) {
        test::MakeVolatileMacroKey(key);
    }
    EXPECT_FALSE(macro.AddItem(Ending(L"a")));
    EXPECT_THAT(macro.ReadItems(), IsEmpty());
    EXPECT_THAT(EnumRegValues(HKEY_CURRENT_USER, Concat(kKey, L"\\Overwrite")), IsEmpty());
    EXPECT_EQ(macro.Read(MacroValue::AppsCounter), L"");
}

TEST_F(Macros, AnUnusableNameReachesNothing) {
    Add({L"a"});
    const TextList before = CollectRegKeyTree(HKEY_CURRENT_USER, kProductKey);
    for (const std::wstring& name :
         TextList{L"", L"\\", L"Daily\\", L"Daily\\File", L"Daily\r\n", {L"Daily\0x", 7}}) {
        const StoredMacro other(name);
        EXPECT_FALSE(other.Exists() || other.Erase() || other.AddItem(Ending(L"b")) ||
                     other.Write(MacroValue::Name, name) || other.RemoveItem(L"Apps1") ||
                     other.ReplaceItems({}, 0))
            << name;
        EXPECT_THAT(other.ReadItems(), IsEmpty());
    }
    EXPECT_EQ(CollectRegKeyTree(HKEY_CURRENT_USER, kProductKey), before);
    EXPECT_THAT(IdsAndFiles(macro), ElementsAre(L"Apps1=a"));
}

TEST_F(Macros, TheMachineCopyIsRenumberedAndDropsWhatWasRemoved) {
    Add({L"a", L"b", L"c"});
    ASSERT_TRUE(macro.WriteFlag(MacroValue::Information, false) &&
                macro.WriteFlag(MacroValue::RunLess, true) && macro.WriteFlag(MacroValue::Favorite, true));
    const StoredMacro copy(L"Daily", Hive::Machine);

    ASSERT_TRUE(WriteMachineCopy(L"Daily", CopyOccasion::Scheduling));
    EXPECT_THAT(
        EnumRegValues(HKEY_LOCAL_MACHINE, kKey),
        testing::UnorderedElementsAre(RegValue{L"Information", L"0"}, RegValue{L"AppsCounter", L"3"}));

    ASSERT_TRUE(macro.RemoveItem(L"Apps1") && WriteMachineCopy(L"Daily", CopyOccasion::Refresh));
    EXPECT_THAT(IdsAndFiles(copy), ElementsAre(L"Apps0=b", L"Apps1=c"));
    EXPECT_TRUE(copy.ReadFlag(MacroValue::RunLess));

    EXPECT_EQ(GetJobFilePath(L"../Daily"), L"");
}

TEST(Kinds, AreComparedExactly) {
    EXPECT_EQ(MacroItem{.module = L"Mouse Event"}.Kind(), TaskKind::MouseEvent);
    EXPECT_EQ(MacroItem{.module = L"mouse event"}.Kind(), TaskKind::Unknown);
}

}  // namespace
}  // namespace orvelta
