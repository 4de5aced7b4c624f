#pragma once

#include <gtest/gtest.h>

#include "common/base/text.h"
#include "common/system/error_text.h"
#include "common/system/registry.h"
#include "tests/support/folders.h"
#include "tests/support/probe.h"

// What becomes of a run when macro files no longer open with the installation's runner.
namespace orvelta::test {

// How the file type of macro files may have been broken since it was registered.
inline void RemoveFileType(const Probe& /*other*/) {
    ASSERT_TRUE(DeleteRegKeyTree(HKEY_CLASSES_ROOT, L".ovx"));
}

inline void GiveFileTypeTo(const Probe& other) {
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, L".ovx", L"", L"Other Type") &&
                WriteRegString(HKEY_CLASSES_ROOT, LR"(Other Type\shell\open\command)", L"",
                               Quoted(other.Path()) + LR"( "%1")"));
}

inline constexpr void (*kBrokenFileTypes[])(const Probe&) = {RemoveFileType, GiveFileTypeTo};

// What a program says when it could start no runner for the macro that the caption names.
inline std::wstring RunFailure(std::wstring_view caption, DWORD error) {
    return Concat(Quoted(caption), L" could not be run.\r\n",
                  DescribeFileError(error, Installed(L"ovplay.exe"), L"could not be started"));
}

}  // namespace orvelta::test
