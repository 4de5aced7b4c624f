#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvelta::test {

struct ZipEntry {
    std::string name;
    std::string content;
    // The name in the file's own header, where it differs from that in the directory.
    std::optional<std::string> headerName;
    // The extra fields, in both places.
    std::string extra;
    // A mode other than 0 marks the entry as made on Unix with that mode.
    std::uint16_t unixMode = 0;
};

// A ZIP archive that stores the entries as they are.
std::string WriteZip(std::span<const ZipEntry> entries);

// The extra field that gives an entry's name again in UTF-8.
std::string UnicodePathField(const std::string& name);

}  // namespace orvelta::test
