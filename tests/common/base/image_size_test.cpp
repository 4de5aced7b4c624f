#include "common/base/image_size.h"

#include <gmock/gmock.h>

#include <string>

namespace orvelta::test {
namespace {

using namespace std::string_literals;

const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
const std::string kBmp = "BM............\x28\0\0\0"s;
const std::string kJpeg = "\xFF\xD8\xFF\xE0\0\4.."s;

// A frame header for 40000 by 480.
std::string Frame(char marker) {
    return "\xFF"s + marker + "\0\x11\x08\x01\xE0\x9C\x40\x03."s;
}

struct Sample {
    const char* name;
    std::string bytes;
    ImageType type = ImageType::Unknown;
    int width = 0;
    int height = 0;
};

// Each ends with the last byte that is needed.
const Sample kPictures[] = {
    {"PNG", kPng + "\0\1\x11\x70\0\0\x01\xE0"s, ImageType::Png, 70000, 480},
    {"GIF", "GIF89a\x40\x9C\xE0\x01"s, ImageType::Gif, 40000, 480},
    {"BMP", kBmp + "\x70\x11\1\0\xE0\x01\0\0"s, ImageType::Bmp, 70000, 480},
    {"top-down BMP", kBmp + "\x80\x02\0\0\x20\xFE\xFF\xFF"s, ImageType::Bmp, 640, 480},
    {"oldest BMP", "BM............\x0C\0\0\0\x80\x02\xE0\x01"s, ImageType::Bmp, 640, 480},
    {"baseline JPEG", kJpeg + Frame('\xC0'), ImageType::Jpeg, 40000, 480},
    {"progressive JPEG among junk", "junk" + kJpeg + "x\xFF\xFF" + Frame('\xC2'), ImageType::Jpeg, 40000,
     480},
    {"JPEG with a thumbnail", kJpeg + "\xFF\xE1\0\x0B\xFF\xC0\0\x11\x08\0\1\0\1"s + Frame('\xC1'),
     ImageType::Jpeg, 40000, 480},
};

void ExpectSize(const Sample& sample) {
    EXPECT_THAT(ParseImageSize(sample.bytes),
                testing::FieldsAre(sample.type, sample.width, sample.height, sample.bytes.size()))
        << sample.name;
}

TEST(ImageSize, IsTheTruePositiveSize) {
    for (const Sample& picture : kPictures) {
        ExpectSize(picture);
    }
}

TEST(ImageSize, ACutHeaderIsOfUnknownType) {
    for (const Sample& picture : kPictures) {
        for (size_t length = 0; length < picture.bytes.size(); ++length) {
            // A view, so that a read past its end would find the real bytes.
            EXPECT_THAT(ParseImageSize(std::string_view(picture.bytes).substr(0, length)),
                        testing::FieldsAre(ImageType::Unknown, 0, 0, length))
                << picture.name;
        }
    }
}

TEST(ImageSize, ACorruptOrForeignFileIsOfUnknownType) {
    const Sample samples[] = {
        {"text", "Not a picture at all, only a line of text."},
        {"PNG wider than an int", kPng + "\x80\0\0\0\0\0\0\1"s},
        {"BMP of negative width", kBmp + "\xFF\xFF\xFF\xFF\1\0\0\0"s},
        {"BMP whose height has no opposite", kBmp + "\1\0\0\0\0\0\0\x80"s},
        {"JPEG of another coding", kJpeg + Frame('\xC5')},
        {"JPEG segment of no length", kJpeg + "\xFF\xE1"s + std::string(30, '\0')},
        {"JPEG segment past the end", kJpeg + "\xFF\xE1\xFF\xFF"s + Frame('\xC0')},
    };
    for (const Sample& sample : samples) {
        ExpectSize(sample);
    }
}

}  // namespace
}  // namespace orvelta::test
