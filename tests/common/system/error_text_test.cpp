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
