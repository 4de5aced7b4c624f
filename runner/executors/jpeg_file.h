#pragma once

#include <string>

namespace orvelta::runner {

// `quality` runs from 1 to 100. A bitmap file that cannot be used is reported in a box. An existing JPEG file
// is replaced only once the new one is complete.
[[nodiscard]] bool ConvertBmpToJpg(const std::wstring& bitmapPath, const std::wstring& jpegPath, int quality);

}  // namespace orvelta::runner
