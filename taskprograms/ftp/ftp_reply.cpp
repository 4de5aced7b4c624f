#include "taskprograms/ftp/ftp_reply.h"

#include <algorithm>
#include <iterator>

#include "common/base/text.h"

namespace orvelta::ftp {
namespace {

constexpr size_t kCodeLength = 3;
constexpr int kFeatures = 211;

struct RefusalCause {
    int code;
    const wchar_t* cause;
};

constexpr RefusalCause kRefusalCauses[] = {
    {421, L"service not available"}, {425, L"no data connection"},
    {426, L"transfer broken off"},   {450, L"file in use"},
    {451, L"error on the server"},   {452, L"no space left"},
    {530, L"not logged in"},         {550, L"no such file or folder, or no access"},
    {552, L"no space left"},         {553, L"name not allowed"},
};

}  // namespace

FtpReply ParseLastReply(std::wstring_view replies) {
    // The line that ends a reply is its code, a blank and a text. The lines before it may hold anything.
    const std::wstring line = Split(Trim(replies, L"\r\n"), L"\n").back() + L' ';
    const std::wstring code = line.substr(0, line.find(L' '));
    if (code.size() != kCodeLength || !IsAllDigits(code)) {
        return {};
    }
    return {ToInt(code), Trim(line.substr(kCodeLength))};
}

std::optional<size_t> WholeReplyLength(std::wstring_view received) {
    // A reply of several lines opens with its code and "-", and ends only with a line that begins with the
    // same code and a blank. The lines between may hold anything, also other codes.
    const std::wstring_view code = received.substr(0, kCodeLength);
    const bool severalLines = received.size() > kCodeLength && received[kCodeLength] == L'-' &&
                              code.size() == kCodeLength && IsAllDigits(code);
    for (size_t start = 0, end = 0; (end = received.find(L'\n', start)) != received.npos; start = end + 1) {
        const std::wstring_view line = received.substr(start, end - start);
        const std::wstring_view rest = line.substr(std::min(line.size(), kCodeLength));
        if (!severalLines ||
            (start != 0 && line.starts_with(code) && (rest.empty() || rest == L"\r" || rest[0] == L' '))) {
            return end + 1;
        }
    }
    return std::nullopt;
}

std::optional<bool> ListsFeature(std::wstring_view replies, std::wstring_view feature) {
    if (ParseLastReply(replies).code != kFeatures) {
        return false;
    }
    // The list opens with a line of its own and names a feature on each line after it, after one blank and
    // before the feature's parameters.
    const TextList lines = Split(Trim(replies, L"\r\n"), L"\n");
    for (auto line = std::next(lines.rbegin()); line != lines.rend(); ++line) {
        const std::wstring named = Trim(*line, L"\r");
        if (named.starts_with(L"211-")) {
            return false;
        }
        if (named.starts_with(L' ') && EqualsNoCase(Split(named.substr(1), L" ").front(), feature)) {
            return true;
        }
        if (ParseLastReply(named).code != 0) {
            // An earlier reply ended here.
            break;
        }
    }
    return std::nullopt;
}

std::wstring DescribeRefusal(int code) {
    const auto* known = std::ranges::find(kRefusalCauses, code, &RefusalCause::code);
    return Concat(L"The server refused the transfer (", std::to_wstring(code),
                  known != std::end(kRefusalCauses) ? Concat(L": ", known->cause) : L"", L").");
}

}  // namespace orvelta::ftp
