#pragma once

#include <string_view>

namespace orvelta::update {

// True when the bytes end with a ZIP directory of at least one entry, and every entry lies complete in front
// of it. The entries are not unpacked; whatever opens the archive tests their checksums. Takes any bytes.
bool IsWholeZip(std::string_view bytes);

}  // namespace orvelta::update
