#pragma once

#include <windows.h>

#include <optional>
#include <span>

// The pages of the help file that programs can ask for. The pages themselves are in help/.
namespace orvelta::ui {

enum class HelpTopic {
    Overview,
    Faq,
    Options,
    RunOptions,
    Schedule,
    Manager,
    Favourites,
    Tray,
    Update,

    StandardWizard,
    GameWizard,
    FreeResourcesWizard,
    ScreenCaptureWizard,

    StartApplication,
    MainApplication,
    DosApplication,
    Watch,
    EndApplication,
    UnloadApplication,
    ActivateWindow,
    Service,
    Keystroke,
    MouseAction,

    Explorer,
    CopyOrMove,
    Delete,
    Rename,
    Explore,
    NewFolder,
    Ftp,

    MoreSettings,
    Alert,
    ChangeWallpaper,
    CycleWallpapers,
    Delay,
    EjectDrive,
    CloseDrive,
    FreeRam,
    MinimizeAll,
    ScreenCapture,
    Shutdown,
    Password,  // keep last: the table of pages is checked against it
};

struct HelpPage {
    HelpTopic topic;
    const wchar_t* file;
    std::optional<DWORD> context;
};

// One entry for each topic.
std::span<const HelpPage> HelpPages();

// For Help buttons and menu entries.
void ShowHelp(HWND owner, HelpTopic topic);

// For F1: by the topic's context number, or by its page when it has none.
void ShowContextHelp(HWND owner, HelpTopic topic);

}  // namespace orvelta::ui
