#pragma once

#include <cstddef>
#include <string_view>

// The longest texts that Windows takes when it is asked to start something. What is longer it may cut short
// or refuse, and some shells write it past the end of their buffers; so it is never handed over.
namespace orvelta {

// A file or folder, without its closing NUL.
inline constexpr size_t kLongestPath = 259;

// A folder that is made: Windows keeps room in it for a file of an 8.3 name. Some of its versions make a
// longer one, others fail without a word.
inline constexpr size_t kLongestNewFolder = 247;

// The shell reads the file and its parameters together as one line of an Internet address's length at most,
// and takes an address in place of a file up to that length too.
inline constexpr size_t kLongestShellRequest = 2'083;

// Process creation, without the closing NUL.
inline constexpr size_t kLongestCommandLine = 32'766;

// Surrounding quotes are not counted, since they are no part of the path.
bool FitsPath(std::wstring_view path);

bool FitsNewFolder(std::wstring_view path);

// A scheme of two or more characters and a colon, as in https://... or mailto:...; a drive has one letter.
bool IsAddress(std::wstring_view file);

// A path, or an address up to the length that the shell takes.
bool FitsFileToOpen(std::wstring_view file);

// `file` may be quoted.
bool FitsShell(std::wstring_view file, std::wstring_view parameters, std::wstring_view folder);

// The program is read from the command line as process creation reads it.
bool FitsProcessCreation(std::wstring_view commandLine, std::wstring_view folder);

}  // namespace orvelta
