#pragma once

#include <cstdint>

#include "common/base/text.h"

namespace orvelta {

// The total physical memory in bytes.
std::uint64_t GetInstalledMemory();

// As "D:".
TextList ListCdDrives();

bool IsWindowsNt5OrLater();

}  // namespace orvelta
