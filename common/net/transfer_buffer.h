#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace orvelta::net {

// The memory that a transfer moves its data through, a block at a time.
//
// WinINet returns only when a whole block has moved. Large blocks are faster, but on a slow line they would
// freeze the progress bar and pass for a silent server, so they grow only with the speed that the line has
// shown.
class TransferBuffer {
public:
    char* Data() { return bytes_.data(); }

    DWORD NextBlockSize(std::uint64_t movedSoFar) const {
        // The least number of steps keeps the first burst into the system's buffers from counting as speed.
        const auto steps = std::max<std::uint64_t>((Clock::now() - start_) / kStep, kFewestSteps);
        return static_cast<DWORD>(std::clamp<std::uint64_t>(movedSoFar / steps, kSmallest, kLargest));
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr DWORD kSmallest = 8 * 1024;
    static constexpr DWORD kLargest = 512 * 1024;
    static constexpr std::chrono::milliseconds kStep{100};
    static constexpr int kFewestSteps = 16;

    std::string bytes_ = std::string(kLargest, '\0');
    Clock::time_point start_ = Clock::now();
};

}  // namespace orvelta::net
