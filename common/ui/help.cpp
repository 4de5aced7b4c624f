#include "common/ui/help.h"

#include <windows.h>

#include <htmlhelp.h>

#include <iterator>
#include <string>

#include "common/system/installation.h"
#include "common/system/late_function.h"
#include "common/system/system_paths.h"

namespace orvelta::ui {
namespace {

constexpr HelpPage kPages[] = {
    {HelpTopic::Overview, L"00-overview.htm"},
    {HelpTopic::Faq, L"06-faq.html"},
    {HelpTopic::Options, L"i-menu.htm"},
    {HelpTopic::RunOptions, L"i-exbar-runopt.htm"},
    {HelpTopic::Schedule, L"i-menu-scheduled.htm"},
    {HelpTopic::Manager, L"i-menu-manager.htm"},
    {HelpTopic::Favourites, L"i-menu-favorites.htm"},
    {HelpTopic::Tray, L"i-tray.htm"},
    {HelpTopic::Update, L"i-update.htm"},

    {HelpTopic::StandardWizard, L"w-standard.htm"},
    {HelpTopic::GameWizard, L"w-game.htm"},
    {HelpTopic::FreeResourcesWizard, L"w-free.htm"},
    {HelpTopic::ScreenCaptureWizard, L"w-screen.htm"},

    {HelpTopic::StartApplication, L"i-exbar-apps.htm"},
    {HelpTopic::MainApplication, L"i-exbar-main.htm"},
    {HelpTopic::DosApplication, L"i-exbar-dos.htm"},
    {HelpTopic::Watch, L"i-exbar-watch.htm"},
    {HelpTopic::EndApplication, L"i-exbar-end.htm"},
    {HelpTopic::UnloadApplication, L"i-exbar-unload.htm"},
    {HelpTopic::ActivateWindow, L"i-exbar-active.htm"},
    {HelpTopic::Service, L"i-exbar-service.htm"},
    {HelpTopic::Keystroke, L"i-exbar-key.htm"},
    {HelpTopic::MouseAction, L"i-exbar-mouse.htm"},

    {HelpTopic::Explorer, L"i-exbar-explorer.htm", 7},
    {HelpTopic::CopyOrMove, L"ms-ex-copymove.htm", 26},
    {HelpTopic::Delete, L"ms-ex-delete.htm", 27},
    {HelpTopic::Rename, L"ms-ex-rename.htm", 28},
    {HelpTopic::Explore, L"ms-ex-explore.htm", 29},
    {HelpTopic::NewFolder, L"ms-ex-newfolder.htm", 30},
    {HelpTopic::Ftp, L"ms-ftp.htm", 25},

    {HelpTopic::MoreSettings, L"i-exbar-more.htm", 12},
    {HelpTopic::Alert, L"ms-alert.htm", 14},
    {HelpTopic::ChangeWallpaper, L"ms-changewall.htm", 15},
    {HelpTopic::CycleWallpapers, L"ms-cyclewall.htm", 16},
    {HelpTopic::Delay, L"ms-delay.htm", 17},
    {HelpTopic::EjectDrive, L"ms-eject.htm", 18},
    {HelpTopic::CloseDrive, L"ms-close.htm", 19},
    {HelpTopic::FreeRam, L"ms-freeram.htm", 20},
    {HelpTopic::MinimizeAll, L"ms-min.htm", 21},
    {HelpTopic::ScreenCapture, L"ms-screen.htm", 22},
    {HelpTopic::Shutdown, L"ms-shutdown.htm", 23},
    {HelpTopic::Password, L"ms-password.htm", 24},
};

constexpr bool IsIndexedByTopic() {
    for (size_t index = 0; index < std::size(kPages); ++index) {
        if (static_cast<size_t>(kPages[index].topic) != index) {
            return false;
        }
    }
    return kPages[std::size(kPages) - 1].topic == HelpTopic::Password;
}
static_assert(IsIndexedByTopic(), "kPages must list every HelpTopic, in the order of the enum");

const HelpPage& PageOf(HelpTopic topic) {
    return kPages[static_cast<size_t>(topic)];
}

void CallViewer(HWND owner, UINT command, DWORD_PTR data) {
    const std::wstring viewer = GetSystemFolder() + L"\\hhctrl.ocx";
    if (const auto htmlHelp = LateFunction<decltype(HtmlHelpW)>(viewer.c_str(), "HtmlHelpW")) {
        htmlHelp(owner, InstalledFile(kHelpFile).c_str(), command, data);
    }
}

}  // namespace

std::span<const HelpPage> HelpPages() {
    return kPages;
}

void ShowHelp(HWND owner, HelpTopic topic) {
    CallViewer(owner, HH_DISPLAY_TOPIC, reinterpret_cast<DWORD_PTR>(PageOf(topic).file));
}

void ShowContextHelp(HWND owner, HelpTopic topic) {
    if (const std::optional<DWORD> context = PageOf(topic).context) {
        CallViewer(owner, HH_HELP_CONTEXT, *context);
    } else {
        ShowHelp(owner, topic);
    }
}

}  // namespace orvelta::ui
