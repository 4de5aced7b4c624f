#pragma once

#include <string_view>

#include "common/ui/com_apartment.h"

namespace orvelta::ui {

// Each program's own icon group. Its name sorts first, so it is also the icon that the shell shows.
inline constexpr wchar_t kProgramIcon[] = L"AAA";

// What a program returns when WriteManifest tells it to end.
inline constexpr int kRestartExitCode = 1;

// Makes sure that the manifest for the themed controls lies beside the executable. True when it already did,
// or when the folder does not take it. Otherwise this process must end: Windows reads a manifest only at the
// start, so the program has been started again with the same arguments, or the user has been told that it
// could not be.
[[nodiscard]] bool WriteManifest(std::string_view description, std::wstring_view arguments = {});

bool InitControlClasses();

}  // namespace orvelta::ui
