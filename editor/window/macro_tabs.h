#pragma once

#include "common/ui/tab_strip.h"
#include "editor/document/macro_commands.h"
#include "editor/document/workspace.h"

namespace orvelta::editor {

// One tab for each open macro. A click only asks for a macro: the selected tab is always the current one's.
class MacroTabs : public ui::TabStrip {
public:
    MacroTabs(Window& parent, const ui::Bounds& bounds, Workspace& workspace, MacroCommands& commands);

    void ShowTabs();

    // The area under the tabs, within the parent.
    ui::Bounds PageBounds() const;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SelectCurrent();
    void ClickSelected();

    Workspace& workspace_;
    MacroCommands& commands_;
    TextList shown_;
};

}  // namespace orvelta::editor
