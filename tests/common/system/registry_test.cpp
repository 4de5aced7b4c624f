#include "common/system/registry.h"

#include <gmock/gmock.h>

namespace orvelta::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const HKEY kUser = HKEY_CURRENT_USER;
const std::wstring kKey = LR"(Software\Orvelta\Test)";

void WriteRaw(const wchar_t* name, DWORD type, const void* data, size_t size) {
    ASSERT_EQ(RegSetKeyValueW(kUser, kKey.c_str(), name, type, data, static_cast<DWORD>(size)),
              ERROR_SUCCESS);
}

void WriteRaw(const wchar_t* name, DWORD type, std::wstring_view text) {
    WriteRaw(name, type, text.data(), text.size() * sizeof(wchar_t));
}

TEST(Registry, TextsComeBackWholeFromTheHiveThatWasNamed) {
    for (const std::wstring& text : TextList{L"abc", L"", L" \u65E5\u672C\r\n", std::wstring(MAX_PATH, L'x'),
                                             std::wstring(70000, L'y')}) {
        ASSERT_TRUE(WriteRegString(kUser, kKey + LR"(\a\b)", L"Name", text));
        EXPECT_EQ(FindRegString(kUser, kKey + LR"(\a\b)", L"Name"), text);
    }
    EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kKey));
}

TEST(Registry, WhatIsMissingReadsAsNothingAndIsNotCreated) {
    EXPECT_EQ(FindRegString(kUser, kKey, L"Name"), std::nullopt);
    EXPECT_THAT(EnumRegSubKeys(kUser, kKey), IsEmpty());
    EXPECT_THAT(EnumRegValues(kUser, kKey), IsEmpty());
    EXPECT_TRUE(DeleteRegValue(kUser, kKey, L"Name"));
    EXPECT_TRUE(DeleteRegKeyTree(kUser, kKey));
    EXPECT_FALSE(RegKeyExists(kUser, kKey));

    ASSERT_TRUE(CreateRegKey(kUser, kKey));
    EXPECT_TRUE(RegKeyExists(kUser, kKey));
    EXPECT_EQ(FindRegString(kUser, kKey, L"Name"), std::nullopt);
}

// Whatever reads a value, one at a time or all of a key at once, gets the same text.
TEST(Registry, ValuesOfOtherProgramsAreReadByTheirTypeByEveryRead) {
    SetEnvironmentVariableW(L"OV_TEST", L"expanded");
    const DWORD number = 0xFFFFFFFE;
    WriteRaw(L"cut", REG_SZ, L"a\0b\0"sv);
    WriteRaw(L"expand", REG_EXPAND_SZ, L"<%OV_TEST%>\0"sv);
    WriteRaw(L"multi", REG_MULTI_SZ, L"a\0b\0\0"sv);
    WriteRaw(L"number", REG_DWORD, &number, sizeof number);
    WriteRaw(L"binary", REG_BINARY, "xyz", 3);

    const struct {
        const wchar_t* name;
        DWORD type;
        std::wstring text;
    } cases[] = {{L"cut", REG_SZ, L"a"},
                 {L"expand", REG_EXPAND_SZ, L"<expanded>"},
                 {L"multi", REG_MULTI_SZ, L"a b "},
                 {L"number", REG_DWORD, L"-2"},
                 {L"binary", REG_BINARY, L"xyz"}};
    std::vector<RegValue> expected;
    for (const auto& [name, type, text] : cases) {
        DWORD foundType = 99;
        EXPECT_EQ(GetRegValueText(kUser, kKey, name, &foundType), text);
        EXPECT_EQ(foundType, type);
        EXPECT_EQ(FindRegString(kUser, kKey, name), text);
        EXPECT_EQ(ReadRegString(kUser, kKey, name), text);
        expected.push_back({name, text});
    }
    EXPECT_THAT(EnumRegValues(kUser, kKey), testing::UnorderedElementsAreArray(expected));
    DWORD missingType = 99;
    EXPECT_EQ(GetRegValueText(kUser, kKey, L"missing", &missingType), L"");
    EXPECT_EQ(missingType, static_cast<DWORD>(REG_NONE));
}

TEST(Registry, ListsAppendEveryEntryHoweverLong) {
    const std::wstring longName(300, L'n');
    const std::wstring longText(5000, L't');
    const std::wstring longKey(255, L'k');
    ASSERT_TRUE(WriteRegStrings(kUser, kKey, {{L"a", longText}, {longName, L"short"}, {L"z", L""}}));
    ASSERT_TRUE(CreateRegKey(kUser, Concat(kKey, L'\\', longKey)));

    TextList list{L"kept"};
    ListRegSubKeys(kUser, kKey, list);
    ListRegValueNames(kUser, kKey, list);
    ListRegValues(kUser, kKey, list);
    EXPECT_THAT(list, ElementsAre(L"kept", longKey, L"a", longName, L"z", longText, L"short", L""));

    ASSERT_TRUE(DeleteRegValue(kUser, kKey, L"a"));
    const RegKeyInfo info = QueryRegKeyInfo(kUser, kKey);
    EXPECT_EQ(info.subKeyCount, 1u);
    EXPECT_EQ(info.valueCount, 2u);
}

TEST(Registry, ATreeIsDeletedWholeAndOnlyAsATree) {
    for (const wchar_t* path : {LR"(\a\deep\deeper)", LR"(\b)", L"Neighbour"}) {
        ASSERT_TRUE(WriteRegString(kUser, kKey + path, L"Name", L"text"));
    }
    EXPECT_THAT(CollectRegKeyTree(kUser, kKey),
                ElementsAre(kKey, kKey + LR"(\a)", kKey + LR"(\b)", kKey + LR"(\a\deep)",
                            kKey + LR"(\a\deep\deeper)"));
    EXPECT_FALSE(DeleteRegKey(kUser, kKey));
    EXPECT_FALSE(DeleteRegKeyTree(kUser, L""));
    EXPECT_THAT(EnumRegSubKeys(kUser, kKey), UnorderedElementsAre(L"a", L"b"));

    EXPECT_TRUE(DeleteRegKeyTree(kUser, kKey));
    EXPECT_THAT(EnumRegSubKeys(kUser, LR"(Software\Orvelta)"), ElementsAre(L"TestNeighbour"));
}

TEST(Registry, ARefusedWriteIsReported) {
    EXPECT_FALSE(WriteRegString(kUser, Concat(kKey, L'\\', std::wstring(300, L'k')), L"Name", L"text"));
    EXPECT_FALSE(WriteRegStrings(kUser, kKey, {{std::wstring(20000, L'n'), L"text"}, {L"later", L"text"}}));
    EXPECT_EQ(FindRegString(kUser, kKey, L"later"), std::nullopt);
}

}  // namespace
}  // namespace orvelta::test
