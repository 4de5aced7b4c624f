// The size of a picture file, read from its header.

#include <string>

#include "common/base/image_size.h"
#include "tests/fuzz/support.h"

namespace orvelta::fuzz {
namespace {

void CheckPicture(std::string_view bytes) {
    const ImageSize size = ParseImageSize(bytes);
    Require(size.fileSize == bytes.size());
    if (size.type == ImageType::Unknown) {
        Require(size.width == 0 && size.height == 0);
        return;
    }
    Require(size.width > 0 && size.height > 0);

    // A header that is cut short gives no size, never another one; what follows the header changes nothing.
    const ImageSize cut = ParseImageSize(bytes.substr(0, bytes.size() - 1));
    Require(cut.type == ImageType::Unknown || (cut.width == size.width && cut.height == size.height));
    const std::string padded = std::string(bytes) + std::string(16, '\xFF');
    Require(ParseImageSize(padded) == ImageSize{size.type, size.width, size.height, padded.size()});
}

}  // namespace
}  // namespace orvelta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedBytes(data, size, orvelta::fuzz::CheckPicture);
}
