#pragma once

#include <string>

namespace orvelta::runner {

// The path itself when nothing is there; else shot.jpg gives shot(1).jpg, and shot(3).jpg gives shot(4).jpg,
// or the first free number after that.
std::wstring MakeUniqueFileName(const std::wstring& path);

}  // namespace orvelta::runner
