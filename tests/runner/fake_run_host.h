#pragma once

#include <functional>
#include <vector>

#include "runner/executors/run_host.h"

namespace orvelta::test {

// Notes what the executors ask of the run, and lets no time pass.
class FakeRunHost final : public runner::RunHost {
public:
    std::vector<std::chrono::milliseconds> delays;
    std::vector<std::optional<std::wstring>> passwordsAsked;
    // What the user does meanwhile.
    std::function<void()> duringDelay = [] {};

    const std::wstring& MacroName() const override { return name_; }
    HWND Owner() const override { return nullptr; }
    void WaitForProgram(HANDLE /*process*/) override {}

    void Wait(std::chrono::milliseconds duration) override {
        if (duration.count() > 0) {
            delays.push_back(duration);
            duringDelay();
        }
    }

    bool AskPassword(const std::optional<std::wstring>& expected) override {
        passwordsAsked.push_back(expected);
        return true;
    }

private:
    std::wstring name_ = L"Test";
};

}  // namespace orvelta::test
