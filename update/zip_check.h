#pragma once

#include <string_view>

namespace orvelta::update {

enum class ZipVerdict {
    Whole,
    // Not a ZIP archive, or one that lacks a part.
    Incomplete,
    // An entry would be unpacked outside the folder that the archive is unpacked into.
    LeavesFolder,
};

// Whole when the bytes end with a ZIP directory of at least one entry, every entry lies complete in front of
// it, and every entry stays inside the folder that it is unpacked into. The entries are not unpacked;
// whatever opens the archive tests their checksums. Takes any bytes.
ZipVerdict CheckZip(std::string_view bytes);

// False for a name that is absolute, names a drive or a stream, or climbs out with "..", with either kind of
// slash. Windows drops the dots and blanks at the end of a name, so any part of nothing but dots and blanks
// may climb out too.
bool StaysInFolder(std::string_view entryName);

}  // namespace orvelta::update
