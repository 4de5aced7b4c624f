#pragma once

#include <windows.h>

// The tray launcher as the other programs see it.
namespace orvelta {

// The title of the hidden top-level window that takes its WM_CLOSE.
inline constexpr wchar_t kTrayWindowTitle[] = L"Orvelta Tray Icon";

// Asks it to close and waits for its process to end, at most two seconds: until then it holds the hot keys
// and has yet to write that it is off. True when it has ended or was not running.
[[nodiscard]] bool CloseTrayLauncher();

enum class TrayStart {
    UnlessRunning,  // No argument: it ends at once when another copy runs.
    Always,         // "/go".
};

[[nodiscard]] bool StartTrayLauncher(TrayStart start, HWND owner = nullptr);

}  // namespace orvelta
