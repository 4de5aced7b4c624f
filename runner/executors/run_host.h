#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "common/store/macro_item.h"

namespace orvelta::runner {

// What the user has asked of the rest of the run. A stop is final.
class ControlWord {
public:
    void Stop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

    void SkipNext() { skip_ = true; }
    // True once for each request.
    bool TakeSkip() { return std::exchange(skip_, false); }

private:
    bool stopped_ = false;
    bool skip_ = false;
};

// The run, as its executors see it.
//
// An executor first waits for its item's delay and then acts; an item whose operation it does not know gets
// neither. Failures are not reported, and the run goes on with the next item.
class RunHost {
public:
    virtual const std::wstring& MacroName() const = 0;

    // For whatever the shell has to ask.
    virtual HWND Owner() const = 0;

    // Handles messages meanwhile, and never returns early.
    virtual void Wait(std::chrono::milliseconds duration) = 0;

    // Until the process ends, without handling messages.
    virtual void WaitForProgram(HANDLE process) = 0;

    // False when the user gave up. Without an expected password no input is right.
    [[nodiscard]] virtual bool AskPassword(const std::optional<std::wstring>& expected) = 0;

    ControlWord& Control() { return control_; }

    void HandleMessages() { Wait({}); }

    void WaitDelay(const MacroItem& item) {
        if (const std::chrono::milliseconds delay = ParseDelay(item.delay); delay.count() > 0) {
            Wait(delay);
        }
    }

protected:
    ~RunHost() = default;

private:
    ControlWord control_;
};

}  // namespace orvelta::runner
