#include "common/base/program_call.h"

#include <algorithm>

#include "common/base/text.h"

namespace orvelta {
namespace {

std::wstring_view SkipBlanks(std::wstring_view text) {
    return text.substr(std::min(text.find_first_not_of(L' '), text.size()));
}

}  // namespace

ProgramCall SplitCommandLine(std::wstring_view commandLine) {
    std::wstring_view rest = SkipBlanks(commandLine);
    const bool quoted = rest.starts_with(L'"');
    rest.remove_prefix(quoted ? 1 : 0);
    const size_t end = rest.find(quoted ? L'"' : L' ');
    if (end == rest.npos) {
        return {std::wstring(rest), L""};
    }
    return {std::wstring(rest.substr(0, end)), std::wstring(SkipBlanks(rest.substr(end + 1)))};
}

std::wstring JoinCommandLine(std::wstring_view program, std::wstring_view parameters) {
    return Concat(Quoted(Unquoted(program)), parameters.empty() ? L"" : L" ", parameters);
}

}  // namespace orvelta
