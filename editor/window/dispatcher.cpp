#include "editor/window/dispatcher.h"

#include <tuple>
#include <utility>

#include "common/base/program_call.h"
#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"
#include "common/system/installation.h"
#include "common/system/macro_start.h"
#include "common/system/shell.h"
#include "common/system/tray_launcher.h"
#include "common/ui/help.h"
#include "editor/dialogs/about_dialog.h"
#include "editor/dialogs/favorite_dialog.h"
#include "editor/dialogs/maker_links.h"
#include "editor/dialogs/manager_dialog.h"
#include "editor/dialogs/schedule_dialog.h"
#include "editor/dialogs/tip_dialog.h"
#include "editor/document/backup/backup_commands.h"
#include "editor/document/favorite_commands.h"
#include "editor/document/schedule/schedule_commands.h"
#include "editor/wizards/wizards.h"

namespace orvelta::editor {
namespace {

// Buttons and their commands. Every other button has a command's name as its key, or none.
constexpr std::pair<std::wstring_view, std::wstring_view> kCommandsOfButtons[] = {
    {L"S:0", L"NEW"},          {L"mNEW", L"NEW"},   {L"S:1", L"OPEN"},    {L"mOPEN", L"OPEN"},
    {L"S:2", L"SAVE"},         {L"mSAVE", L"SAVE"}, {L"S:3", L"CLEAR"},   {L"mCLEAR", L"CLEAR"},
    {L"S:4", L"RUN"},          {L"mRUN", L"RUN"},   {L"JUSTRUN", L"RUN"}, {L"S:6", L"MANAGER"},
    {L"mMANAGER", L"MANAGER"}, {L"S:9", L"ADI"},    {L"S:10", L"REM"},    {L"S:11", L"EDI"},
    {L"S:12", L"MUP"},         {L"S:13", L"MDO"},   {L"S:14", L"SAV"},    {L"S:15", L"CAN"},
    {L"S:16", L"TRAY"},        {L"mTRAY", L"TRAY"}, {L"S:17", L"EXIT"},   {L"mEXIT", L"EXIT"},
};

constexpr size_t kStyles = static_cast<size_t>(BarStyle::System) + 1;

std::wstring_view CommandOf(std::wstring_view key) {
    for (const auto& [button, command] : kCommandsOfButtons) {
        if (button == key) {
            return command;
        }
    }
    return key;
}

void ShellOpenCommandLine(std::wstring_view commandLine) {
    const ProgramCall call = SplitCommandLine(commandLine);
    std::ignore = ShellOpen(call.program, call.parameters);
}

}  // namespace

Dispatcher::Dispatcher(Targets targets)
    : to_(std::move(targets)), direct_(DirectCommands()), commands_(MacroFileCommands()) {
    commands_.merge(OrganizingCommands());
    commands_.merge(ToolCommands());
    commands_.merge(WizardCommands());
    commands_.merge(NumberedCommands());
}

void Dispatcher::Route(const std::wstring& key) {
    const std::wstring_view command = CommandOf(key);
    if (const auto found = direct_.find(command); found != direct_.end()) {
        found->second();
    } else {
        DoCommand(command);
    }
}

Dispatcher::Commands Dispatcher::DirectCommands() {
    ItemCommands& items = to_.items;
    Commands commands{
        {L"ADI", [&items] { items.AddItem(); }},
        {L"REM", [&items] { items.RemoveItem(); }},
        {L"EDI", [&items] { items.EditItem(); }},
        {L"MUP", [&items] { items.MoveItemUp(); }},
        {L"MDO", [&items] { items.MoveItemDown(); }},
        {L"SAV", [&items] { items.SaveItems(); }},
        {L"CAN", [&items] { items.CancelItems(); }},
        {L"CALL", [&items] { items.CheckAll(); }},
        {L"UALL", [&items] { items.UncheckAll(); }},
        {L"INV", [&items] { items.InvertChecks(); }},
        {L"ADDSCHEDULE", [this] { AddSchedule(); }},
        // By its full path, since the shell would look for a bare name in the current folder first.
        {L"OPENSCHEDULE", [] { ShellOpenCommandLine(Quoted(GetTasksFolder())); }},
    };
    for (size_t number = 0; number < kToolBarButtons; ++number) {
        commands[NumberedKey(kToolChoice, number)] = [this, number] {
            const bool shown = to_.bars.IsChecked(NumberedKey(kToolChoice, number));
            std::ignore = WriteToolBarButton(number, shown);
            to_.bars.SetVisible(NumberedKey(kToolButton, number), shown);
        };
    }
    return commands;
}

Dispatcher::Commands Dispatcher::MacroFileCommands() {
    return {
        {L"NEW", [this] { to_.macros.NewMacroFile(); }},
        {L"OPEN", [this] { to_.macros.OpenMacro(); }},
        {L"SAVE", [this] { to_.macros.SaveMacroAs(); }},
        {L"CLEAR", [this] { to_.macros.DeleteMacro(); }},
        {L"RUN", [this] { Run({}); }},
        {L"RUNMI", [this] { Run([this] { ShowWindow(to_.window.Handle(), SW_MINIMIZE); }); }},
        {L"RUNGT", [this] { Run([this] { GoToTray(); }); }},
        {L"RUNEX", [this] { Run(to_.exitProgram); }},
        {L"TRAY", [this] { GoToTray(); }},
        {L"EXIT", to_.exitProgram},
    };
}

Dispatcher::Commands Dispatcher::OrganizingCommands() {
    const auto backup = [this](BackupMode mode) {
        return [this, mode] { BackupRestoreMacros(mode, to_.macros, to_.workspace, to_.prompts); };
    };
    return {
        {L"MANAGER", [this] { ShowManager(); }},
        {L"ADDFAV", [this] { AddFavorite(); }},
        {L"DELFAV", [this] { RemoveFromFavorites(to_.workspace, to_.prompts); }},
        {L"DELSCHEDULE", [this] { RemoveSchedule(to_.workspace, to_.prompts); }},
        {L"BALL", backup(BackupMode::BAll)},
        {L"BCURRENT", backup(BackupMode::BCurrent)},
        {L"BRESTORE", backup(BackupMode::Restore)},
    };
}

Dispatcher::Commands Dispatcher::ToolCommands() {
    HWND owner = to_.window.Handle();
    return {
        {L"FA", [this] { RepairFileAssociation(); }},
        {L"HELP", [owner] { ui::ShowHelp(owner, ui::HelpTopic::Overview); }},
        {L"FAQ", [owner] { ui::ShowHelp(owner, ui::HelpTopic::Faq); }},
        {L"UPT", [this] { Open(InstalledFile(kUpdateProgram)); }},
        {L"HOMEPAGE", [owner] { OpenHomePage(owner); }},
        {L"EMAIL", [owner] { OpenSupportMail(owner); }},
        {L"TIP", [owner] { ShowTipDialog(owner); }},
        {L"ABOUT", [owner] { ShowAboutDialog(owner); }},
        {L"OVOPT", to_.showOptions},
    };
}

Dispatcher::Commands Dispatcher::WizardCommands() {
    const auto start = [this](auto* show) {
        return [this, show] { to_.macros.StartWizard([&] { show(to_.window.Handle(), to_.workspace); }); };
    };
    return {
        {L"STD", start(StartStdWizard)},
        {L"GAME", start(StartGameWizard)},
        {L"FREE", start(StartFreeWizard)},
        {L"SCREEN", start(StartScreenWizard)},
    };
}

// An entry is shown only while its list has that position.
Dispatcher::Commands Dispatcher::NumberedCommands() {
    Commands commands;
    for (size_t number = 0; number < kStyles; ++number) {
        commands[NumberedKey(kStyleChoice, number)] = [this, number] {
            to_.bars.SetStyle(static_cast<BarStyle>(number));
            std::ignore = WriteSetting(Setting::Style, std::to_wstring(number));
        };
    }
    for (size_t number = 0; number < kRecentListLength; ++number) {
        commands[NumberedKey(kRecentEntry, number)] = [this, number] {
            to_.macros.OpenEntry(to_.workspace.RecentNames().at(number));
        };
    }
    for (size_t number = 0; number < kFavoriteSlots; ++number) {
        commands[NumberedKey(kFavoriteEntry, number)] = [this, number] {
            to_.macros.OpenEntry(to_.workspace.Favorites().at(number).name);
        };
    }
    return commands;
}

void Dispatcher::DoCommand(std::wstring_view command) {
    if (const auto found = commands_.find(command); found != commands_.end()) {
        to_.workspace.SaveItemChecks();
        to_.items.UpdateItemButtons();
        found->second();
    }
}

// The editor steps aside only for a run that has started.
void Dispatcher::Run(const ui::Action& afterwards) {
    if (!to_.macros.CheckRunnable()) {
        return;
    }
    if (const DWORD error = StartMacroFile(to_.workspace.MacroPath(), to_.window.Handle());
        error != ERROR_SUCCESS) {
        to_.prompts.ReportFailure(RunFailureMessage(MacroCaption(to_.workspace.MacroName()), error));
        return;
    }
    afterwards();
}

void Dispatcher::GoToTray() {
    std::ignore = CloseTrayLauncher();
    std::ignore = StartTrayLauncher(TrayStart::Always, to_.window.Handle());
    to_.exitProgram();
}

void Dispatcher::ShowManager() {
    to_.macros.StartManager([this] { ShowManagerDialog(to_.window.Handle(), to_.workspace, to_.prompts); });
}

void Dispatcher::AddFavorite() {
    if (CheckCanAddFavorite(to_.workspace, to_.prompts)) {
        ShowFavoriteDialog(to_.window.Handle(), to_.workspace, to_.prompts);
    }
}

void Dispatcher::AddSchedule() {
    if (CheckCanSchedule(to_.workspace, to_.prompts)) {
        ShowScheduleDialog(to_.window.Handle(), to_.workspace, to_.prompts);
    }
}

// A failure has shown its own boxes.
void Dispatcher::RepairFileAssociation() {
    if (to_.prompts.Ask(L"Repair Orvelta file association?") && AssociateFileTypes()) {
        to_.prompts.Inform(L"Orvelta file association was repaired!");
    }
}

void Dispatcher::Open(const std::wstring& file) const {
    std::ignore = ShellOpen(file, {}, {}, SW_SHOWNORMAL, to_.window.Handle());
}

}  // namespace orvelta::editor
