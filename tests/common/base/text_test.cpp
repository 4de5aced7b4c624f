#include "common/base/text.h"

#include <gmock/gmock.h>

#include "common/base/delay_text.h"
#include "common/base/helper_argument.h"
#include "common/base/text_list.h"

namespace orvelta {
namespace {

using testing::ElementsAre;

TEST(Text, CuttingNeverRunsPastTheEnds) {
    EXPECT_EQ(CutString(L"Daily.ovx", 0, 4), L"Daily");
    EXPECT_EQ(CutString(L"abc", 2, 1), L"");
    EXPECT_EQ(CutString(L"abc", 5, 5), L"");
    EXPECT_EQ(Unquoted(L"\"a b\""), L"a b");
    EXPECT_EQ(Unquoted(L"\"a b"), L"\"a b");
    EXPECT_EQ(Unquoted(L"\""), L"");
}

TEST(Text, CaseIsIgnoredBeyondAscii) {
    EXPECT_TRUE(EqualsNoCase(L"ÉTÉ.exe", L"été.EXE"));
    EXPECT_FALSE(EndsWithNoCase(L"ovx", L".ovx"));
}

TEST(Text, NumbersAreWholeAndSaturate) {
    EXPECT_EQ(ToInt(L" -12 "), -12);
    EXPECT_EQ(ToInt(L"99999999999999999999999"), INT_MAX);
    for (const wchar_t* junk : {L"", L"-", L"12a", L"1 2", L"--1"}) {
        EXPECT_EQ(ParseNumber(junk), std::nullopt) << junk;
    }
}

TEST(TextList, RemovalStartsFromTheEnd) {
    TextList list{L"A", L"b", L"a"};
    EXPECT_EQ(CountListItems(list, L"a", Match::Exact), 1u);
    RemoveListItems(list, L"a", Match::IgnoreCase, 1);
    EXPECT_THAT(list, ElementsAre(L"A", L"b"));

    list = {L"x", L"y", L"X", L"x"};
    RemoveListItems(list, list.back());
    EXPECT_THAT(list, ElementsAre(L"y"));
}

TEST(DelayText, BothFormsAreReadAndJunkIsNoDelay) {
    const std::pair<const wchar_t*, std::int64_t> cases[] = {
        {L"01:02:03", 3723},
        {L"00:90", 5400},
        {L"75", 75},
        {L"2.5", 2},
        {L"-", 0},
        {L"", 0},
        {L"-5", 0},
        {L"soon", 0},
        {L"1:02:03", 0},
        {L"00:-1:07", 7},
        {L"4294968", 4294968},
        {L"99999999999999999999", kLongestDelay.count()},
        {L"00:99999999999999999999:00", kLongestDelay.count()},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseDelay(text).count(), seconds) << text;
    }
    EXPECT_EQ(ParseInterval(L"00:00:00").count(), 1);
    EXPECT_EQ(ParseInterval(L"90").count(), 90);
    EXPECT_EQ(FormatDelay(L"12", L"0", L"5"), L"12:00:05");
    EXPECT_EQ(FormatDelay(std::chrono::seconds(3675)), L"01:01:15");
}

TEST(HelperArgument, AMacrosNameMayHoldTheSeparator) {
    const HelperArgument argument{L"up-sep-down", L"Apps3"};
    EXPECT_EQ(FormatHelperArgument(argument), L"/up-sep-down-sep-Apps3");
    EXPECT_EQ(ParseHelperArgument(FormatHelperArgument(argument)), argument);
    for (const wchar_t* malformed : {L"", L"/Daily", L"Daily-sep-Apps1", L"/-sep-Apps1", L"/Daily-sep- "}) {
        EXPECT_EQ(ParseHelperArgument(malformed), std::nullopt) << malformed;
    }
}

}  // namespace
}  // namespace orvelta
