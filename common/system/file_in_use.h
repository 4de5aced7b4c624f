#pragma once

#include <windows.h>

namespace orvelta {

// A virus scanner, the indexer or the scheduler opens a file for a moment just after it has changed. This
// repeats a call that fails for that reason, for two seconds at most, and leaves its last error in place.
// Replacing a file that is open is reported as denied access.
template <typename Call>
[[nodiscard]] bool RetryWhileInUse(Call call) {
    constexpr int kAttempts = 40;
    constexpr DWORD kPauseMilliseconds = 50;
    for (int attempt = 1; !call(); ++attempt) {
        const DWORD error = GetLastError();
        if (attempt == kAttempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) {
            return false;
        }
        Sleep(kPauseMilliseconds);
    }
    return true;
}

}  // namespace orvelta
