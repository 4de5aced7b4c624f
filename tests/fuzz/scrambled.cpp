// A scrambled password, as an FTP profile or a password item stores it. The text is tried both as a password
// and as a stored one.

#include <algorithm>

#include "common/store/scrambling.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

void CheckScrambled(std::wstring_view text) {
    const std::optional<std::wstring> stored = ScramblePassword(text);
    Require(stored.has_value() == CanScramblePassword(text));
    if (stored) {
        Require(stored->size() == text.size() + 5 && stored->front() >= L'1' && stored->front() <= L'8');
        Require(UnscramblePassword(*stored) == text);
    }

    if (const std::optional<std::wstring> password = UnscramblePassword(text)) {
        Require(password->size() + 5 == text.size());
        // A line break would add a command of its own to an FTP log-in.
        Require(std::ranges::all_of(*password, [](wchar_t c) { return c >= L' ' && c <= L'~'; }));
        // A profile that is opened and saved again keeps its password.
        Require(CanScramblePassword(*password));
    }
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckScrambled);
}
