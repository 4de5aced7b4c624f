#pragma once

#include <string>

#include "common/ui/form.h"
#include "common/ui/layout.h"
#include "common/ui/panels.h"
#include "editor/controls/window_prompts.h"
#include "editor/window/bars/side_panel.h"
#include "editor/window/dispatcher.h"
#include "editor/window/macro_tabs.h"
#include "editor/window/window_state.h"

namespace orvelta::editor {

// The editor's main window. It puts the pieces together and keeps them showing the workspace.
class Orvelta : public ui::Form {
public:
    // The command line is empty or the path of a pointer file.
    explicit Orvelta(const std::wstring& commandLine);

    // Returns when the window has been closed.
    void Run() { ShowModal(showCommand_); }

    bool PreviewMessage(MSG& message) override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnEscape() override {}
    void OnCloseRequest() override;

private:
    void PlaceControls();
    void ShowChange(Workspace::Change change);
    void ShowDetails();
    void ShowFirstTip();
    void ShowOptions();
    void StoreState();
    void ExitProgram();

    WindowPrompts prompts_{Handle()};
    Workspace workspace_{prompts_, [this](Workspace::Change change) { ShowChange(change); }};
    MacroCommands macros_{workspace_, prompts_};

    CommandBars CmdBar{*this, [this](const std::wstring& key) { dispatcher_.Route(key); },
                       [this] { return workspace_.Rows().HasUnsavedChanges(); }};
    StatusBar SBar{*this};
    ui::Panel Picture3{*this, {}};
    ui::Panel Picture4{Picture3, {}};
    SidePanel sidePanel_;
    // Of two overlapping controls the earlier one is on top.
    ItemList ListViewMain{Picture3, {}, workspace_.Rows()};
    MacroTabs Tab1{Picture3, {}, workspace_, macros_};

    ui::clsLayout layout_;
    WindowState state_{*this, ListViewMain};
    ItemCommands items_{*this, workspace_, ListViewMain, CmdBar, SBar};
    Dispatcher dispatcher_;
    ui::Timer TimerTip{*this, [this] { ShowFirstTip(); }};
    int showCommand_ = SW_SHOWNORMAL;
};

}  // namespace orvelta::editor
