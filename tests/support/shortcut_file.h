#pragma once

#include <string>

namespace orvelta::test {

// Writes a shortcut (.lnk) that opens the target with the arguments, as Explorer writes one.
void WriteShortcut(const std::wstring& path, const std::wstring& target, const std::wstring& arguments = {});

}  // namespace orvelta::test
