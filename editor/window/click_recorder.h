#pragma once

#include <optional>

#include "common/ui/hot_key.h"
#include "common/ui/timer.h"
#include "editor/document/macro_host.h"
#include "editor/tasks/mouse_fields.h"
#include "editor/tasks/task_editors.h"

namespace orvelta::editor {

// Turns the presses of one recording into items.
class ClickSequence {
public:
    enum class Button { Left, Right };

    // The first left click only arms the recording and gives no item, nor does anything before it.
    // A left click at the place of the click before it is a double click.
    [[nodiscard]] std::optional<MacroItem> Press(Button button, const MousePosition& position);

private:
    bool armed_ = false;
    std::wstring lastPlace_;
};

// Holds the global hot key Ctrl+0. While it records, the main window is minimised and every click anywhere on
// the screen is appended to the current macro.
class ClickRecorder final : public MouseHotKey {
public:
    ClickRecorder(ui::Window& mainWindow, MacroHost& host);

    void SetListener(ui::Action listener) override { listener_ = std::move(listener); }
    void ToggleRecording() override;
    void StopRecording() override { TimerMouseAuto.Stop(); }

private:
    // Sees each press of one mouse button once, however long it is held.
    class ButtonWatch {
    public:
        explicit ButtonWatch(int virtualKey) : virtualKey_(virtualKey) {}
        bool WasPressed();

    private:
        int virtualKey_;
        bool down_ = false;
    };

    void OnHotKey();
    void PollButtons();
    void AppendMouseItem(const MacroItem& item);

    ui::Window& mainWindow_;
    MacroHost& host_;
    ui::Action listener_;
    ClickSequence sequence_;
    ButtonWatch left_{VK_LBUTTON};
    ButtonWatch right_{VK_RBUTTON};
    ui::Timer TimerMouseAuto{mainWindow_, [this] { PollButtons(); }};
    ui::HotKey hotKey_{mainWindow_, 0, MOD_CONTROL, '0', [this] { OnHotKey(); }};
};

}  // namespace orvelta::editor
