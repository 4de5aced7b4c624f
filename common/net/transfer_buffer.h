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
    enum class Way { Receiving, Sending };

    explicit TransferBuffer(Way way) : shortestSpan_(way == Way::Receiving ? kReceivingSpan : kSendingSpan) {}

    char* Data() { return bytes_.data(); }

    DWORD NextBlockSize(std::uint64_t movedSoFar) const {
        const double steps = std::max<Clock::duration>(Clock::now() - start_, shortestSpan_) / kStep;
        return static_cast<DWORD>(std::clamp<double>(movedSoFar / steps, kSmallest, kLargest));
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr DWORD kSmallest = 8 * 1024;
    static constexpr DWORD kLargest = 512 * 1024;
    static constexpr std::chrono::duration<double, std::milli> kStep{100};
    // Data arrives no faster than the line brings it, so its speed tells almost from the start; and small
    // blocks at the start can keep the system's buffer for it small for the whole transfer.
    static constexpr Clock::duration kReceivingSpan = std::chrono::milliseconds(2);
    // The first burst goes into the system's buffers at once, whatever the line, and must not count as speed.
    static constexpr Clock::duration kSendingSpan = std::chrono::milliseconds(1600);

    Clock::duration shortestSpan_;
    std::string bytes_ = std::string(kLargest, '\0');
    Clock::time_point start_ = Clock::now();
};

}  // namespace orvelta::net
