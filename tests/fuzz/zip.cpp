// The check that a downloaded update archive arrived whole.

#include "tests/fuzz/support.h"
#include "update/zip_check.h"

namespace orvelta::fuzz {
namespace {

void CheckZip(std::string_view bytes) {
    if (update::CheckZip(bytes) != update::ZipVerdict::Whole) {
        return;
    }
    const size_t end = bytes.find("PK\5\6");
    Require(bytes.find("PK\3\4") < bytes.rfind("PK\1\2") && end != bytes.npos);

    // A download that breaks off is never whole, unless another archive ends at that very place.
    if (end == bytes.rfind("PK\5\6")) {
        for (const size_t size : {bytes.size() - 1, bytes.size() / 2, end}) {
            Require(update::CheckZip(bytes.substr(0, size)) == update::ZipVerdict::Incomplete);
        }
    }
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedBytes(data, size, orvelta::fuzz::CheckZip);
}
