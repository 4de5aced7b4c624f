#pragma once

#include <string_view>

// A backup file, as a restore reads it before the registry editor gets anything.
namespace orvelta::fuzz {

void CheckBackupBytes(std::string_view bytes);

// Changing the bytes of UTF-16 mostly tears its units apart, so this one takes the text and encodes it.
void CheckBackupText(std::wstring_view text);

}  // namespace orvelta::fuzz
