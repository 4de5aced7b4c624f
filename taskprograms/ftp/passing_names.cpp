#include "taskprograms/ftp/passing_names.h"

#include <algorithm>
#include <iterator>

#include "common/base/text.h"

namespace orvelta::ftp {
namespace {

constexpr wchar_t kLead[] = L".orvelta-";
constexpr wchar_t kDigits[] = L"0123456789abcdef";
constexpr size_t kMarkLength = 8;
constexpr std::uint32_t kBase = std::size(kDigits) - 1;

}  // namespace

std::optional<PassingNames> NamesBeside(std::wstring_view remotePath, std::uint32_t unique) {
    const size_t slash = remotePath.rfind(L'/');
    if (remotePath.substr(slash == remotePath.npos ? 0 : slash + 1).empty()) {
        return std::nullopt;
    }
    std::wstring mark(kMarkLength, kDigits[0]);
    for (auto digit = mark.rbegin(); digit != mark.rend(); ++digit, unique /= kBase) {
        *digit = kDigits[unique % kBase];
    }
    const std::wstring stem = Concat(remotePath, kLead, mark);
    return PassingNames{.arriving = stem + L".part", .earlier = stem + L".old"};
}

bool AreNamesBeside(const PassingNames& names, std::wstring_view remotePath) {
    const std::wstring lead = Concat(remotePath, kLead);
    if (!names.arriving.starts_with(lead)) {
        return false;
    }
    std::uint32_t unique = 0;
    for (const wchar_t digit : std::wstring_view(names.arriving).substr(lead.size(), kMarkLength)) {
        const auto* value = std::ranges::find(std::begin(kDigits), std::prev(std::end(kDigits)), digit);
        unique = unique * kBase + static_cast<std::uint32_t>(value - std::begin(kDigits));
    }
    // A character that is no digit of a mark makes another mark, and so other names.
    return NamesBeside(remotePath, unique) == names;
}

}  // namespace orvelta::ftp
