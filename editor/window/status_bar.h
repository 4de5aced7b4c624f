#pragma once

#include <string>

#include "common/ui/timer.h"
#include "common/ui/window.h"

namespace orvelta::editor {

// The number of items, and beside it a reminder to save, which goes away by itself.
class StatusBar : public ui::Window {
public:
    explicit StatusBar(Window& parent);

    // Spans the bottom of the parent.
    void Dock();

    void ShowCount(size_t items);
    void ShowHint(const std::wstring& text);
    void ClearHint();

private:
    void SetPanel(WPARAM panel, const std::wstring& text, HICON icon);

    IconHandle imgSave;
    ui::Timer TimerSP{*this, [this] { ClearHint(); }};
};

}  // namespace orvelta::editor
