#include "common/base/program_call.h"

#include <gmock/gmock.h>

namespace orvelta::test {
namespace {

TEST(ProgramCall, IsSplitAfterTheQuotesOrAtTheFirstBlank) {
    const struct {
        const wchar_t* line;
        const wchar_t* program;
        const wchar_t* parameters;
    } cases[] = {{LR"("C:\a b\x.exe"  /y "z" )", LR"(C:\a b\x.exe)", LR"(/y "z" )"},
                 {L" x.exe a b", L"x.exe", L"a b"},
                 {L"x.exe", L"x.exe", L""},
                 {L"\"never closed", L"never closed", L""},
                 {L"  ", L"", L""}};
    for (const auto& [line, program, parameters] : cases) {
        EXPECT_THAT(SplitCommandLine(line), testing::FieldsAre(program, parameters));
    }
}

TEST(ProgramCall, TheProgramIsQuotedOnce) {
    EXPECT_EQ(JoinCommandLine(L"a b.exe", L"c d"), L"\"a b.exe\" c d");
    EXPECT_EQ(JoinCommandLine(L"\"a b.exe\"", L""), L"\"a b.exe\"");
}

}  // namespace
}  // namespace orvelta::test
