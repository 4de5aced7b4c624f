#include "common/base/image_size.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace orvelta {
namespace {

// Both give 0 for a field that the file does not hold whole.
std::uint32_t BigEndian(std::string_view bytes, size_t offset, size_t width) {
    std::uint32_t number = 0;
    if (offset + width <= bytes.size()) {
        for (size_t i = 0; i < width; ++i) {
            number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
        }
    }
    return number;
}

std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t width) {
    std::uint32_t number = 0;
    if (offset + width <= bytes.size()) {
        for (size_t i = width; i-- > 0;) {
            number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
        }
    }
    return number;
}

ImageSize Checked(ImageType type, std::int64_t width, std::int64_t height) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) {
        return {};
    }
    return {type, static_cast<int>(width), static_cast<int>(height)};
}

ImageSize ParseBmp(std::string_view bytes) {
    constexpr std::uint32_t kCoreHeaderSize = 12;  // The oldest header, with 16-bit sizes.
    if (LittleEndian(bytes, 14, 4) == kCoreHeaderSize) {
        return Checked(ImageType::Bmp, LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
    }
    // A negative height means that the rows are stored from the top down.
    const std::int64_t width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    const std::int64_t height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    return Checked(ImageType::Bmp, width, std::abs(height));
}

// Segments are stepped over by their length, because one may hold a thumbnail with a frame of its own.
ImageSize ParseJpeg(std::string_view bytes) {
    constexpr std::uint32_t kMarkerLead = 0xFF;
    constexpr std::uint32_t kBaselineFrame = 0xC0;
    constexpr std::uint32_t kLosslessFrame = 0xC3;
    constexpr size_t kFrameHeaderSize = 10;

    const size_t start = bytes.find("\xFF\xD8\xFF");
    if (start == bytes.npos) {
        return {};
    }
    for (size_t at = start + 2; at + kFrameHeaderSize < bytes.size();) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (BigEndian(bytes, at, 1) != kMarkerLead || marker == kMarkerLead) {
            ++at;
        } else if (marker >= kBaselineFrame && marker <= kLosslessFrame) {
            return Checked(ImageType::Jpeg, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        } else {
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
    return {};
}

ImageSize ParseHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PN")) {
        return Checked(ImageType::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (bytes.starts_with("GIF")) {
        return Checked(ImageType::Gif, LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
    }
    return bytes.starts_with("BM") ? ParseBmp(bytes) : ParseJpeg(bytes);
}

}  // namespace

ImageSize ParseImageSize(std::string_view bytes) {
    ImageSize size = ParseHeader(bytes);
    size.fileSize = bytes.size();
    return size;
}

}  // namespace orvelta
