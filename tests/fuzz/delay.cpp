// The delay text of a stored item, as the runner and the task programs read it.

#include <algorithm>
#include <cwchar>

#include "common/base/delay_text.h"
#include "common/base/text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

using namespace std::chrono_literals;

void CheckDelay(std::wstring_view text) {
    const std::chrono::milliseconds delay = ParseDelay(text);
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(delay);
    Require(delay >= 0s && delay <= kLongestDelay);
    Require(ParseInterval(text) == std::max(wholeSeconds, 1s));
    // Three digits of hours would no longer be the colon form.
    Require(delay >= 100h || ParseDelay(FormatDelay(delay)) == wholeSeconds);
    if (IsAllDigits(text)) {
        const double number = std::wcstod(std::wstring(text).c_str(), nullptr);
        Require(static_cast<double>(wholeSeconds.count()) == std::min<double>(number, kLongestDelay.count()));
    }
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckDelay);
}
