#pragma once

#include <string>
#include <string_view>

namespace orvelta::runner {

// For a path that is longer than Windows takes, which the runner therefore does not hand over. Some calls
// of Windows fail for one without a word, and others act on a path that Windows cannot open afterwards; so
// the runner tells the user, as Windows tells of other failures: "C:\a ... z.txt" could not be started.
// File name is too long.
void TellPathTooLong(const std::wstring& path, std::wstring_view failure);

}  // namespace orvelta::runner
