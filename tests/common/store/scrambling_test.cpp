#include "common/store/scrambling.h"

#include <gtest/gtest.h>

#include <set>

namespace orvelta {
namespace {

// Worked out by hand with the key 8 in every pass: "z" wraps at once, and the first key digit ends up as "X".
TEST(Scrambling, ReadsTheFormThatIsAlreadyStored) {
    EXPECT_EQ(UnscramblePassword(L"8@HPXiD"), L"Az");
}

TEST(Scrambling, EveryAcceptedPasswordComesBackWhateverTheKeys) {
    std::wstring password;
    for (wchar_t c = L' '; c < L'~'; ++c) {
        password += c;
    }
    std::set<std::wstring> forms;
    for (int round = 0; round < 500; ++round) {
        const std::wstring stored = ScramblePassword(password).value();
        ASSERT_EQ(stored.size(), password.size() + 5);
        ASSERT_EQ(UnscramblePassword(stored), password);
        forms.insert(stored);
    }
    EXPECT_GT(forms.size(), 100u);
    EXPECT_EQ(UnscramblePassword(ScramblePassword(L"").value()), L"");
}

TEST(Scrambling, RefusesWhatWouldNotComeBack) {
    for (const wchar_t* password : {L"a~b", L"caf\u00E9", L"tab\t"}) {
        EXPECT_EQ(ScramblePassword(password), std::nullopt) << password;
    }
}

TEST(Scrambling, DamagedTextIsNeverTheEmptyPassword) {
    for (const wchar_t* stored : {L"", L"8@HP", L"9@HPX", L"0@HPX", L"8@HPa", L"hello", L"8@HPX\u00E9"}) {
        EXPECT_EQ(UnscramblePassword(stored), std::nullopt) << stored;
    }
}

}  // namespace
}  // namespace orvelta
