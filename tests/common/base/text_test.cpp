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
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const std::pair<const wchar_t*, milliseconds> cases[] = {
        {L"01:02:03", seconds(3723)},
        {L"00:90", seconds(5400)},
        {L"75", seconds(75)},
        {L"1.5", milliseconds(1500)},
        {L" 2.5 ", milliseconds(2500)},
        {L".25", milliseconds(250)},
        {L"3.", seconds(3)},
        {L"0.0004", milliseconds(0)},
        {L"0.0005", milliseconds(1)},
        {L"1.99951", seconds(2)},
        {L"00:00:2.5", seconds(2)},
        {L"-", {}},
        {L"", {}},
        {L".", {}},
        {L"-5", {}},
        {L"-1.5", {}},
        {L"1.5.5", {}},
        {L"1,5", {}},
        {L"soon", {}},
        {L"1:02:03", {}},
        {L"00:-1:07", seconds(7)},
        {L"4294968", seconds(4294968)},
        {L"99999999999999999999", kLongestDelay},
        {L"99999999999999999999.5", kLongestDelay},
        {L"00:99999999999999999999:00", kLongestDelay},
    };
    for (const auto& [text, delay] : cases) {
        EXPECT_EQ(ParseDelay(text), delay) << text;
    }
    EXPECT_EQ(ParseInterval(L"00:00:00").count(), 1);
    EXPECT_EQ(ParseInterval(L"90").count(), 90);
    EXPECT_EQ(ParseInterval(L"2.5").count(), 2);
    EXPECT_EQ(FormatDelay(L"12", L"0", L"5"), L"12:00:05");
    EXPECT_EQ(FormatDelay(seconds(3675)), L"01:01:15");
    EXPECT_EQ(FormatDelay(milliseconds(2999)), L"00:00:02");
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
