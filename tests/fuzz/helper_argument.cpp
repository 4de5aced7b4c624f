// The one argument of watch, ovrotate and ovxfer. The text is tried both as a macro's name and as a whole
// argument.

#include "common/base/helper_argument.h"

#include "common/base/text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

void CheckHelperArgument(std::wstring_view text) {
    if (const HelperArgument named{Trim(text), L"Apps1"}; !named.macro.empty()) {
        Require(ParseHelperArgument(FormatHelperArgument(named)) == named);
    }
    if (const std::optional<HelperArgument> argument = ParseHelperArgument(text)) {
        Require(!argument->macro.empty() && !argument->itemId.empty());
        Require(ReplaceAll(FormatHelperArgument(*argument), L" ", L"") == ReplaceAll(text, L" ", L""));
    }
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckHelperArgument);
}
