#include "runner/macro_window.h"

#include "common/base/text.h"
#include "common/store/pointer_file.h"
#include "common/system/processes.h"
#include "common/ui/message_box.h"
#include "common/ui/message_loop.h"
#include "common/ui/popup_menu.h"
#include "common/ui/start_up.h"
#include "runner/password_prompt.h"

namespace orvelta::runner {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// From the loading of the macro, or from its confirmation, to the first item: time to let go of the keyboard
// and the mouse.
constexpr milliseconds kCountdown = 1200ms;
constexpr milliseconds kTickInterval = 400ms;

}  // namespace

OrveltaMacro::OrveltaMacro(RunState state)
    : Form(nullptr, {.caption = state.showsIcon ? state.macro : L"OrveltaMacro", .frame = ui::kNoFrame}),
      state_(std::move(state)),
      progress_{.count = state_.items.size()} {}

void OrveltaMacro::Run() {
    if (state_.showsIcon) {
        ShowIcon();
    }
    if (state_.items.empty()) {
        ui::ShowCenteredBox(L"Macro was not configured properly!", MB_OKCANCEL);
        return;
    }
    if (state_.asksFirst && !Confirm()) {
        return;
    }
    CountDown(state_.asksFirst ? std::chrono::steady_clock::now() : state_.loadedAt);
    if (state_.showsProgressWindow) {
        // The keyboard stays with the window that the macro may be about to type into.
        ShowProgressWindow(SW_SHOWNOACTIVATE);
    }
    const auto report = [this](const RunProgress& progress) { Report(progress); };
    if (RunAllItems(state_.items, *this, report) == RunEnd::Finished) {
        FinishRun();
    }
}

LRESULT OrveltaMacro::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        Hide();
    }
    return Form::OnMessage(message, wParam, lParam);
}

// Told to quit, the runner ends here: returning would let the item act before its time.
void OrveltaMacro::Wait(milliseconds duration) {
    if (!ui::SafeSleep(duration)) {
        UnloadAllAndEnd();
    }
}

void OrveltaMacro::WaitForProgram(HANDLE process) {
    ShowWindow(Handle(), SW_SHOWNA);
    HandleMessages();
    WaitForProcess(process);
    Hide();
}

bool OrveltaMacro::AskPassword(const std::optional<std::wstring>& expected) {
    const bool accepted = ShowPasswordPrompt(state_.macro, expected);
    HandleMessages();
    return accepted;
}

void OrveltaMacro::ShowIcon() {
    ui::NotifyIcon& icon = icon_.emplace(*this, ui::kProgramIcon);
    icon.onDoubleClick = [this] { BringUpProgressWindow(); };
    icon.onRightClick = [this] { ShowIconMenu(); };
    icon.Add();
    icon.ShowBalloon(Concat(MacroCaption(state_.macro), L" is running...", kLineBreak,
                            L"Right click icon: run information", kLineBreak,
                            L"Double click icon: Window Information (cancel/abort macro)"));
}

void OrveltaMacro::ShowIconMenu() {
    const ui::Menu mPopupSys{
        {L"Show window", [this] { BringUpProgressWindow(); }},
        {L"Cancel", [this] { CancelFromIcon(); }},
        {},
        {L"Abort", [this] { ProgressWindow().mAbort(); }},
    };
    ui::ShowPopupMenu(*this, mPopupSys);
}

void OrveltaMacro::CancelFromIcon() {
    Control().Stop();
    if (icon_) {
        icon_->ShowBalloon(L"Macro execution cancelled, wait current item ends...", L"Title String");
    }
}

bool OrveltaMacro::Confirm() const {
    return ui::ShowCenteredBox(Concat(L"Run ", Quoted(MacroCaption(state_.macro)), L'?'),
                               MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The ticks go on for the whole run.
void OrveltaMacro::CountDown(std::chrono::steady_clock::time_point start) {
    if (state_.runLess) {
        TimerINI.Start(kTickInterval);
        CountdownTick();
    }
    Wait(std::chrono::ceil<milliseconds>(start + kCountdown - std::chrono::steady_clock::now()));
}

void OrveltaMacro::CountdownTick() {
    ui::ReloadForm(*this);
}

void OrveltaMacro::Report(const RunProgress& progress) {
    progress_.number = progress.number;
    if (!progress.itemText.empty()) {
        progress_.itemText = progress.itemText;
        if (icon_ && state_.showsItemBalloons) {
            icon_->ShowBalloon(L"Executing: " + progress.itemText);
        }
    }
    if (progressWindow_ && progressWindow_->IsShown()) {
        progressWindow_->ShowProgress(progress_);
    }
}

void OrveltaMacro::FinishRun() const {
    if (state_.showsFinishBox) {
        ui::ShowCenteredBox(Quoted(MacroCaption(state_.macro)) + L" was finished!", MB_OKCANCEL);
    }
}

frmRunning& OrveltaMacro::ProgressWindow() {
    if (progressWindow_) {
        return *progressWindow_;
    }
    ui::InitControlClasses();
    return progressWindow_.emplace(
        state_.macro, [this] { Control().Stop(); }, [this] { UnloadAllAndEnd(); });
}

void OrveltaMacro::ShowProgressWindow(int showCommand) {
    frmRunning& window = ProgressWindow();
    window.ShowProgress(progress_);
    ShowWindow(window.Handle(), showCommand);
}

void OrveltaMacro::BringUpProgressWindow() {
    ShowProgressWindow(SW_RESTORE);
    SetForegroundWindow(ProgressWindow().Handle());
}

// The stack is not unwound, since the current item may be anywhere: in a delay, a box or the shell's copy
// loop. Windows takes the windows away with the process, but would leave the icon standing.
void OrveltaMacro::UnloadAllAndEnd() {
    icon_.reset();
    ExitProcess(0);
}

}  // namespace orvelta::runner
