#pragma once

#include <optional>

#include "common/ui/form.h"
#include "common/ui/notify_icon.h"
#include "common/ui/timer.h"
#include "runner/executors/run_host.h"
#include "runner/progress_window.h"
#include "runner/run_loop.h"
#include "runner/run_state.h"

namespace orvelta::runner {

// The runner's hidden main window. It holds the run and owns all that the user sees of it.
class OrveltaMacro final : public ui::Form, RunHost {
public:
    explicit OrveltaMacro(RunState state);

    // From the confirmation to the finish box. Does not return after an Abort.
    void Run();

protected:
    void OnCloseRequest() override { UnloadAllAndEnd(); }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const std::wstring& MacroName() const override { return state_.macro; }
    HWND Owner() const override { return Handle(); }
    void Wait(std::chrono::milliseconds duration) override;
    void WaitForProgram(HANDLE process) override;
    bool AskPassword(const std::optional<std::wstring>& expected) override;

    void ShowIcon();
    void ShowIconMenu();
    void CancelFromIcon();

    bool Confirm() const;
    void CountDown(std::chrono::steady_clock::time_point start);
    void CountdownTick();
    void Report(const RunProgress& progress);
    void FinishRun() const;

    frmRunning& ProgressWindow();
    void ShowProgressWindow(int showCommand);
    void BringUpProgressWindow();

    [[noreturn]] void UnloadAllAndEnd();

    const RunState state_;
    RunProgress progress_;

    // Most runs show neither, and so pay for neither.
    std::optional<ui::NotifyIcon> icon_;
    std::optional<frmRunning> progressWindow_;

    ui::Timer TimerINI{*this, [this] { CountdownTick(); }};
};

}  // namespace orvelta::runner
