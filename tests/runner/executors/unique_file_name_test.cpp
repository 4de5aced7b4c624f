#include "runner/executors/unique_file_name.h"

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace orvelta::runner {
namespace {

TEST(MakeUniqueFileName, ChangesOnlyTheTrailingNumber) {
    const std::pair<const wchar_t*, const wchar_t*> kTakenAndNext[] = {
        {L"shot.jpg", L"shot(2).jpg"},
        {L"shot(1).jpg", L"shot(2).jpg"},
        {L"2024 shot(2).jpg", L"2024 shot(3).jpg"},
        {L"a(7) b(7).bmp", L"a(7) b(8).bmp"},
        {L"empty().bmp", L"empty(1).bmp"},
        {L"word(x).bmp", L"word(x)(1).bmp"},
        {L"huge(99999999999999999999).bmp", L"huge(99999999999999999999)(1).bmp"},
        {LR"(v1.2 (3)\plain)", LR"(v1.2 (3)\plain(1))"},
    };
    for (const auto& [taken, next] : kTakenAndNext) {
        test::WriteScratchFile(taken);
    }
    for (const auto& [taken, next] : kTakenAndNext) {
        EXPECT_EQ(MakeUniqueFileName(test::ScratchPath(taken)), test::ScratchPath(next));
    }
    EXPECT_EQ(MakeUniqueFileName(test::ScratchPath(L"free(4).jpg")), test::ScratchPath(L"free(4).jpg"));
}

}  // namespace
}  // namespace orvelta::runner
