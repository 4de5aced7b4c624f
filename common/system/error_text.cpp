#include "common/system/error_text.h"

#include <iterator>

#include "common/base/launch_limits.h"
#include "common/base/text.h"

namespace orvelta {
namespace {

constexpr size_t kNoInsert = std::wstring_view::npos;

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

// An insert is "%" with a number from 1 to 99, and perhaps a format between exclamation marks: %1, %2!s!.
// Gives its length at `at`.
size_t InsertLength(std::wstring_view text, size_t at) {
    if (text[at] != L'%' || at + 1 >= text.size() || text[at + 1] == L'0' || !IsDigit(text[at + 1])) {
        return kNoInsert;
    }
    size_t end = at + 2;
    end += end < text.size() && IsDigit(text[end]) ? 1 : 0;
    if (end < text.size() && text[end] == L'!') {
        const size_t close = text.find(L'!', end + 1);
        end = close == text.npos ? end : close + 1;
    }
    return end - at;
}

// A path longer than any that Windows takes would run far past the edge of a box, which breaks its lines
// only at blanks; it keeps its two ends, and blanks around the cut.
std::wstring Named(std::wstring_view subject) {
    constexpr size_t kEnd = 32;
    if (subject.size() <= kLongestPath) {
        return Quoted(subject);
    }
    return Quoted(Concat(subject.substr(0, kEnd), L" ... ", subject.substr(subject.size() - kEnd)));
}

// The system's texts hold inserts that FormatMessage can fill only from arguments of the right types; they
// are read with the inserts left in place, and filled here.
std::wstring FillInserts(std::wstring_view text, std::wstring_view subject) {
    std::wstring filled;
    for (size_t at = 0; at < text.size();) {
        const size_t length = InsertLength(text, at);
        if (length == kNoInsert) {
            filled += text[at++];
        } else {
            filled += Named(subject);
            at += length;
        }
    }
    return filled;
}

bool HoldsInsert(std::wstring_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (InsertLength(text, at) != kNoInsert) {
            return true;
        }
    }
    return false;
}

std::wstring ReadSystemText(DWORD error) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    wchar_t text[512];
    const DWORD length = FormatMessageW(kFlags, nullptr, error, 0, text, std::size(text), nullptr);
    return Trim({text, length}, L" \r\n");
}

}  // namespace

std::wstring DescribeError(DWORD error, std::wstring_view subject) {
    return FillInserts(ReadSystemText(error), subject);
}

std::wstring DescribeFileError(DWORD error, std::wstring_view path, std::wstring_view failure) {
    const std::wstring text = ReadSystemText(error);
    if (HoldsInsert(text)) {
        return FillInserts(text, path);
    }
    return Trim(Concat(Named(path), L' ', failure, L". ", text));
}

}  // namespace orvelta
