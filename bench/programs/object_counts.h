#pragma once

#include <windows.h>

#include <cstddef>

// What another process holds. GetProcessHandleCount and GetGuiResources give constants under Wine, so these
// count in the system's tables. Both give 0 after a failure.
namespace orvelta::bench {

size_t CountHandles(DWORD processId);

// Bitmaps, fonts, brushes and so on, also those inside icons and image lists.
size_t CountDrawingObjects(DWORD processId);

}  // namespace orvelta::bench
