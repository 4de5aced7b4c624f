#pragma once

#include <cstdint>

namespace orvelta {

// The total physical memory in bytes.
std::uint64_t GetInstalledMemory();

bool IsWindowsNt5OrLater();

}  // namespace orvelta
