#include "editor/window/click_recorder.h"

#include <utility>

#include "common/store/stored_macro.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {

using namespace std::chrono_literals;

std::optional<MacroItem> ClickSequence::Press(Button button, const MousePosition& position) {
    if (!armed_) {
        armed_ = button == Button::Left;
        return std::nullopt;
    }
    using enum MouseFields::Click;
    const bool again = button == Button::Left && position.text == lastPlace_;
    lastPlace_ = again ? L"" : position.text;
    const auto leftClick = again ? Double : Single;
    return MouseFields{.click = button == Button::Left ? leftClick : Right, .position = position}.ToItem(
        FormatDelay(1s));
}

// The lowest bit reports a press since the last call, which catches a click that falls between two polls.
bool ClickRecorder::ButtonWatch::WasPressed() {
    const SHORT state = GetAsyncKeyState(virtualKey_);
    const bool wasDown = std::exchange(down_, state < 0);
    return (state & 1) || (down_ && !wasDown);
}

ClickRecorder::ClickRecorder(ui::Window& mainWindow, MacroHost& host)
    : mainWindow_(mainWindow), host_(host) {}

void ClickRecorder::ToggleRecording() {
    if (TimerMouseAuto.IsRunning()) {
        StopRecording();
        ShowWindow(mainWindow_.Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(mainWindow_.Handle());
        return;
    }
    // Clicks from before the start do not count.
    left_.WasPressed();
    right_.WasPressed();
    sequence_ = {};
    ShowWindow(mainWindow_.Handle(), SW_MINIMIZE);
    TimerMouseAuto.Start(50ms);
}

void ClickRecorder::OnHotKey() {
    if (!listener_ && !TimerMouseAuto.IsRunning()) {
        return;
    }
    ui::PlaySystemSound(L"SystemExclamation");
    if (listener_) {
        listener_();
    } else {
        ToggleRecording();
    }
}

void ClickRecorder::PollButtons() {
    bool left = left_.WasPressed();
    bool right = right_.WasPressed();
    // Polling sees the buttons of the device, before Windows swaps them for a left-handed user.
    if (GetSystemMetrics(SM_SWAPBUTTON)) {
        std::swap(left, right);
    }
    if (!left && !right) {
        return;
    }
    const auto button = left ? ClickSequence::Button::Left : ClickSequence::Button::Right;
    if (const std::optional<MacroItem> item = sequence_.Press(button, MousePosition::OfCursor())) {
        AppendMouseItem(*item);
    }
}

void ClickRecorder::AppendMouseItem(const MacroItem& item) {
    if (!StoredMacro(host_.MacroName()).AddItem(item)) {
        ToggleRecording();
        ui::ShowError(L"Recording has stopped: Windows refused to store the click in the registry.");
        return;
    }
    host_.LoadListApps();
    host_.GoSaveMacroLocal();
}

}  // namespace orvelta::editor
