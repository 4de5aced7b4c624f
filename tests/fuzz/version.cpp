// The version that the update server publishes.

#include "update/version.h"

#include <cwchar>

#include "common/base/text.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

void CheckVersion(std::wstring_view text) {
    const std::optional<std::wstring> version = update::ParseVersion(text);
    if (version) {
        // It goes into an address and a file name, and is offered as the number that was compared.
        Require(IsAllDigits(*version) && version->front() != L'0');
        Require(NumbersOnly(update::FormatVersion(*version)) == *version);
        Require(update::IsNewerVersion(*version, L"315") == (std::wcstod(version->c_str(), nullptr) > 315));
    }
    Require(update::IsNewerVersion(L"315", text) ==
            (!version || std::wcstod(version->c_str(), nullptr) < 315));
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedText(data, size, orvelta::fuzz::CheckVersion);
}
