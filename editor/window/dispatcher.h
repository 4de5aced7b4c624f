#pragma once

#include <map>
#include <string>

#include "editor/document/macro_commands.h"
#include "editor/window/bars/command_bars.h"
#include "editor/window/item_commands.h"

namespace orvelta::editor {

// Takes every click on a menu entry or a tool-bar button to the code that does the work.
class Dispatcher {
public:
    // The pieces of the main window that commands act on.
    struct Targets {
        ui::Window& window;
        Prompts& prompts;
        Workspace& workspace;
        MacroCommands& macros;
        ItemCommands& items;
        CommandBars& bars;
        ui::Action showOptions;
        ui::Action exitProgram;
    };

    explicit Dispatcher(Targets targets);

    // By the button's key.
    void Route(const std::wstring& key);

private:
    using Commands = std::map<std::wstring, ui::Action, std::less<>>;

    Commands DirectCommands();
    Commands MacroFileCommands();
    Commands OrganizingCommands();
    Commands ToolCommands();
    Commands WizardCommands();
    Commands NumberedCommands();

    void DoCommand(std::wstring_view command);
    void Run(const ui::Action& afterwards);
    void GoToTray();
    void ShowManager();
    void AddFavorite();
    void AddSchedule();
    void RepairFileAssociation();
    void Open(const std::wstring& file) const;

    Targets to_;
    // By button key. These run as they are; commands_ run after the ticks have been stored.
    Commands direct_;
    Commands commands_;
};

}  // namespace orvelta::editor
