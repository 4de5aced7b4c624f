#pragma once

#include "common/base/unique_handle.h"
#include "runner/executors/run_host.h"

namespace orvelta::runner {

enum class CaptureArea { Screen, ForegroundWindow };

// Presses Print Screen and returns the picture that this puts on the clipboard or, when none comes, a copy
// taken from the screen. Never an older picture from the clipboard. Null when there is nothing to copy.
[[nodiscard]] BitmapHandle TakeScreenPicture(CaptureArea area, RunHost& host);

}  // namespace orvelta::runner
