#pragma once

#include <string_view>

// What setting items do to the computer as a whole. None of these reports a failure.
namespace orvelta::runner {

void OpenCdDoor(wchar_t drive);

// Only after OpenCdDoor for the same drive.
void CloseCdDoor(wchar_t drive);

void MinimizeAllWindows();

enum class Shutdown { EndHungPrograms, EndAllPrograms };

// Sends the request and returns.
void ShutDownWindows(Shutdown how);

// Takes as much memory as the level says and gives it back, which makes Windows page other programs out.
void FreeMemory(std::wstring_view level);

}  // namespace orvelta::runner
