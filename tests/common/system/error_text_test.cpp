#include "common/system/error_text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cwctype>

#include "common/base/text.h"

namespace orvelta::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr wchar_t kFile[] = LR"(C:\Notes\100%1 sure.dat)";

bool HoldsPlaceholder(const std::wstring& text) {
    return std::ranges::adjacent_find(text, [](wchar_t a, wchar_t b) { return a == L'%' && iswdigit(b); }) !=
           text.end();
}

// Whatever the wording, which differs between versions of Windows.
const auto kNoPlaceholder = Not(testing::Truly(HoldsPlaceholder));

// Each of these concerns a file and names it with an insert.
constexpr DWORD kErrorsWithInserts[] = {ERROR_BAD_EXE_FORMAT, ERROR_INVALID_EXE_SIGNATURE,
                                        ERROR_EXE_MARKED_INVALID, ERROR_INVALID_ORDINAL,
                                        ERROR_ITERATED_DATA_EXCEEDS_64k};

TEST(ErrorText, InsertsNameTheSubject) {
    for (const DWORD error : kErrorsWithInserts) {
        const std::wstring named = DescribeError(error, kFile);
        EXPECT_THAT(named, HasSubstr(Quoted(kFile))) << error;
        EXPECT_THAT(ReplaceAll(named, kFile, L""), kNoPlaceholder) << error;
    }
}

// Neither the sentence nor the path's ends are lost: what is cut is the middle of the path.
TEST(ErrorText, APathLongerThanWindowsTakesIsNamedByItsEnds) {
    const std::wstring start = LR"(C:\start)";
    const std::wstring end = L"end.dat";
    const std::wstring path = start + std::wstring(2'000, L'x') + end;
    for (const std::wstring& text :
         {DescribeError(ERROR_BAD_EXE_FORMAT, path),
          DescribeFileError(ERROR_FILE_NOT_FOUND, path, L"could not be started")}) {
        EXPECT_THAT(text, AllOf(HasSubstr(L'"' + start), HasSubstr(L"x ... x"), HasSubstr(end + L'"'),
                                testing::SizeIs(testing::Lt(400U))));
    }
    const std::wstring longest = path.substr(0, 259);
    EXPECT_THAT(DescribeError(ERROR_BAD_EXE_FORMAT, longest), HasSubstr(Quoted(longest)));
}

TEST(ErrorText, ASentenceWithoutInsertsStaysAsWindowsWroteIt) {
    for (const DWORD error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_NO_ASSOCIATION}) {
        const std::wstring plain = DescribeError(error, kFile);
        EXPECT_THAT(plain, AllOf(Not(testing::IsEmpty()), Not(HasSubstr(L"%")), Not(HasSubstr(L"\r\n")),
                                 Not(HasSubstr(L"\""))));
    }
    EXPECT_EQ(DescribeError(0x2000'0001, kFile), L"");
}

TEST(ErrorText, AFileErrorNamesTheFileOnce) {
    EXPECT_EQ(DescribeFileError(ERROR_BAD_EXE_FORMAT, kFile, L"could not be started"),
              DescribeError(ERROR_BAD_EXE_FORMAT, kFile));
    EXPECT_EQ(DescribeFileError(ERROR_FILE_NOT_FOUND, kFile, L"could not be started"),
              Concat(Quoted(kFile), L" could not be started. ", DescribeError(ERROR_FILE_NOT_FOUND, kFile)));
    EXPECT_EQ(DescribeFileError(0x2000'0001, kFile, L"could not be read"),
              Concat(Quoted(kFile), L" could not be read."));
}

}  // namespace
}  // namespace orvelta::test
