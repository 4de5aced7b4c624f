#pragma once

#include <windows.h>

#include <string>

namespace orvelta {

// Windows' own sentence for one of its error codes, on one line; empty for a code that it does not know.
std::wstring DescribeError(DWORD error);

}  // namespace orvelta
