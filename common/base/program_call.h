#pragma once

#include <string>
#include <string_view>

namespace orvelta {

struct ProgramCall {
    std::wstring program;
    std::wstring parameters;

    bool operator==(const ProgramCall&) const = default;
};

// The program is the text between the leading double quotes, or without them the text up to the first blank.
ProgramCall SplitCommandLine(std::wstring_view commandLine);

// Quotes the program, so that C:\Program Files\x.exe can never start C:\Program.exe.
std::wstring JoinCommandLine(std::wstring_view program, std::wstring_view parameters);

}  // namespace orvelta
