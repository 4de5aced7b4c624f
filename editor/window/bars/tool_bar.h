#pragma once

#include <functional>

#include "common/ui/window.h"
#include "editor/window/bars/bar_look.h"
#include "editor/window/bars/command_pool.h"

namespace orvelta::editor {

// In twips.
inline constexpr int kToolBarHeight = 540;

// The tool-bar control, painted in the chosen style. It sends its clicks to its parent as WM_COMMAND.
class ToolBar : public ui::Window {
public:
    // Opens the button's bar under its place on the screen, and returns when that has closed.
    using DropDown = std::function<void(const CommandButton& button, const RECT& place)>;

    ToolBar(Window& parent, const CommandPool& pool, DropDown onDropDown, ui::Action onRightClick);

    // Shows the buttons that are visible now.
    void Fill();
    void ShowEnabled(const CommandButton& button);
    void SetStyle(BarStyle style);

    // Spans the top of the parent.
    void Dock();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNotify(NMHDR& header) override;

private:
    RECT PlaceOf(size_t position) const;
    void OpenDropDown(UINT id);
    void PaintBar(HDC target) const;
    void PaintButton(HDC dc, size_t position, const ToolBarLook& look) const;

    const CommandPool& pool_;
    DropDown onDropDown_;
    ui::Action onRightClick_;
    BarStyle style_ = BarStyle::Flat;
    std::vector<const CommandButton*> shown_;
    // The button whose drop-down is open.
    const CommandButton* dropped_ = nullptr;
};

}  // namespace orvelta::editor
