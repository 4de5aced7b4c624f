#pragma once

#include <windows.h>

#include <cstdint>

namespace orvelta {

// Names one process for as long as the machine runs: Windows gives a freed process id to the next process
// that starts, but never with the same start time.
struct ProcessStamp {
    DWORD id = 0;
    std::uint64_t startTime = 0;  // in 100 ns since 1601, as the process times give it

    bool operator==(const ProcessStamp&) const = default;
};

ProcessStamp OwnProcessStamp();

// True also when the process exists but may not be asked: one of another account may well be at work.
bool IsProcessRunning(const ProcessStamp& process);

}  // namespace orvelta
