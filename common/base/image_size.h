#pragma once

#include <cstddef>
#include <string_view>

namespace orvelta {

enum class ImageType { Unknown, Gif, Jpeg, Png, Bmp };

// Width and height are in pixels: both positive, or both 0 for the unknown type.
struct ImageSize {
    ImageType type = ImageType::Unknown;
    int width = 0;
    int height = 0;
    size_t fileSize = 0;

    bool operator==(const ImageSize&) const = default;
};

// Reads the header of a picture file without decoding it. Takes any bytes, however cut or corrupt.
ImageSize ParseImageSize(std::string_view bytes);

}  // namespace orvelta
