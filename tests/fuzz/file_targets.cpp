#include "common/base/image_size.h"
#include "tests/fuzz/target.h"
#include "update/zip_check.h"

namespace orvelta::fuzz {
namespace {

using namespace std::string_literals;

bool CheckPicture(std::string_view bytes) {
    const ImageSize size = ParseImageSize(bytes);
    Require(size.fileSize == bytes.size());
    if (size.type == ImageType::Unknown) {
        Require(size.width == 0 && size.height == 0);
        return false;
    }
    Require(size.width > 0 && size.height > 0);

    // A header that is cut short gives no size, never another one.
    const ImageSize cut = ParseImageSize(bytes.substr(0, bytes.size() - 1));
    Require(cut.type == ImageType::Unknown || (cut.width == size.width && cut.height == size.height));
    return true;
}

bool CheckZip(std::string_view bytes) {
    if (!update::IsWholeZip(bytes)) {
        return false;
    }
    const size_t end = bytes.find("PK\5\6");
    Require(bytes.find("PK\3\4") < bytes.rfind("PK\1\2") && end != bytes.npos);

    // A download that breaks off is never whole, unless another archive ends at that very place.
    if (end == bytes.rfind("PK\5\6")) {
        for (const size_t size : {bytes.size() - 1, bytes.size() / 2, end}) {
            Require(!update::IsWholeZip(bytes.substr(0, size)));
        }
    }
    return true;
}

}  // namespace

std::vector<Target> FileTargets() {
    return {
        {.name = "picture",
         .seeds = {SeedFile("common/system/pictures/baseline.jpg"),
                   SeedFile("common/system/pictures/progressive.jpg"),
                   SeedFile("common/system/pictures/transparent.gif"),
                   SeedFile("common/system/pictures/transparent.png"),
                   SeedFile("desktop/resident/pictures/small.bmp")},
         .words = {L"\xFF\xD8\xFF", L"\xFF\xC0", L"\xFF\xE1\0\0"s, L"BM", L"GIF", L"\x89PNG", L"\x0C\0\0\0"s},
         .checkBytes = CheckPicture},
        {.name = "zip",
         .seeds = {SeedFile("fuzz/seeds/stored.zip"), SeedFile("fuzz/seeds/commented.zip")},
         .words = {L"PK\1\2", L"PK\3\4", L"PK\5\6", L"\0\0"s, L"\1\0"s},
         .checkBytes = CheckZip},
    };
}

}  // namespace orvelta::fuzz
