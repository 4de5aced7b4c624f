#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orvelta {

// Windows' own sentence for one of its error codes, on one line; empty for a code that it does not know.
// Its inserts, such as the %1 of "%1 is not a valid Win32 application.", name the subject in quotes. Every
// box that shows such a sentence comes here, or to DescribeFileError, so that none is left in mid-sentence.
// A path longer than Windows takes is named by its beginning and its end.
std::wstring DescribeError(DWORD error, std::wstring_view subject);

// For a failure that concerns a file or folder: the sentence names the path where it has a place for it, and
// is otherwise led by the path and what failed, as in
// "C:\Notes\a.txt" could not be started. The system cannot find the file specified.
std::wstring DescribeFileError(DWORD error, std::wstring_view path, std::wstring_view failure);

}  // namespace orvelta
