#include "tests/support/zip_writer.h"

#include <string_view>

namespace orvelta::test {
namespace {

std::uint32_t Checksum(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
    }
    return ~crc;
}

// Little-endian, as every number in the format.
class Record {
public:
    explicit Record(std::string_view signature = {}) : bytes_(signature) {}

    Record& Add(std::uint64_t value, int size) {
        for (int index = 0; index < size; ++index) {
            bytes_ += static_cast<char>(value >> 8 * index & 0xFF);
        }
        return *this;
    }
    Record& Add(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    Record& AddSize(const std::string& bytes) { return Add(static_cast<std::uint32_t>(bytes.size()), 2); }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

std::string WriteZip(std::span<const ZipEntry> entries) {
    constexpr std::uint32_t kVersion = 20;
    constexpr std::uint32_t kMadeOnUnix = 3;
    std::string files;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const std::string& headerName = entry.headerName.value_or(entry.name);
        const auto offset = static_cast<std::uint32_t>(files.size());
        const std::uint32_t size = static_cast<std::uint32_t>(entry.content.size());
        const std::uint32_t checksum = Checksum(entry.content);
        files += Record("PK\3\4")
                     .Add(kVersion, 2)
                     .Add(0, 2 + 2 + 2 + 2)
                     .Add(checksum, 4)
                     .Add(size, 4)
                     .Add(size, 4)
                     .AddSize(headerName)
                     .AddSize(entry.extra)
                     .Add(headerName)
                     .Add(entry.extra)
                     .Add(entry.content)
                     .Bytes();
        const std::uint32_t madeBy = entry.unixMode != 0 ? kMadeOnUnix << 8 | kVersion : kVersion;
        directory += Record("PK\1\2")
                         .Add(madeBy, 2)
                         .Add(kVersion, 2)
                         .Add(0, 2 + 2 + 2 + 2)
                         .Add(checksum, 4)
                         .Add(size, 4)
                         .Add(size, 4)
                         .AddSize(entry.name)
                         .AddSize(entry.extra)
                         .Add(0, 2 + 2 + 2)
                         .Add(std::uint32_t{entry.unixMode} << 16, 4)
                         .Add(offset, 4)
                         .Add(entry.name)
                         .Add(entry.extra)
                         .Bytes();
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    return files + directory +
           Record("PK\5\6")
               .Add(0, 2 + 2)
               .Add(count, 2)
               .Add(count, 2)
               .Add(static_cast<std::uint32_t>(directory.size()), 4)
               .Add(static_cast<std::uint32_t>(files.size()), 4)
               .Add(0, 2)
               .Bytes();
}

std::string UnicodePathField(const std::string& name) {
    constexpr std::uint32_t kId = 0x7075;
    constexpr std::uint32_t kVersion = 1;
    return Record()
        .Add(kId, 2)
        .Add(static_cast<std::uint32_t>(1 + 4 + name.size()), 2)
        .Add(kVersion, 1)
        .Add(0, 4)
        .Add(name)
        .Bytes();
}

}  // namespace orvelta::test
