#include "common/base/launch_limits.h"

#include <algorithm>

#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/base/text.h"

namespace orvelta {
namespace {

bool IsLetter(wchar_t character) {
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
}

bool IsSchemeCharacter(wchar_t character) {
    return IsLetter(character) || (character >= L'0' && character <= L'9') || character == L'+' ||
           character == L'-' || character == L'.';
}

}  // namespace

bool IsAddress(std::wstring_view file) {
    const size_t colon = file.find(L':');
    return colon != file.npos && colon >= 2 && IsLetter(file.front()) &&
           std::ranges::all_of(file.substr(0, colon), IsSchemeCharacter);
}

bool FitsFileToOpen(std::wstring_view file) {
    const std::wstring unquoted = Unquoted(file);
    return IsAddress(unquoted) ? unquoted.size() <= kLongestShellRequest : unquoted.size() <= kLongestPath;
}

bool FitsPath(std::wstring_view path) {
    return Unquoted(path).size() <= kLongestPath;
}

bool FitsNewFolder(std::wstring_view path) {
    return RemoveBackslash(Unquoted(path)).size() <= kLongestNewFolder;
}

bool FitsShell(std::wstring_view file, std::wstring_view parameters, std::wstring_view folder) {
    // The quotes that keep a path with blanks whole are no part of it.
    const size_t request = Unquoted(file).size() + (parameters.empty() ? 0 : 1 + parameters.size());
    return FitsFileToOpen(file) && FitsPath(folder) && request <= kLongestShellRequest;
}

bool FitsProcessCreation(std::wstring_view commandLine, std::wstring_view folder) {
    return commandLine.size() <= kLongestCommandLine && FitsPath(SplitCommandLine(commandLine).program) &&
           FitsPath(folder);
}

}  // namespace orvelta
