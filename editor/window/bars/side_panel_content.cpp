#include "editor/window/bars/side_panel_content.h"

#include "common/store/keywords.h"
#include "common/store/settings.h"

namespace orvelta::editor {
namespace {

std::vector<SidePanel::Item> AddLinks() {
    return {
        {L"APPS", L"Start application or file", SmallImage::Start, L"Select Application or File to start."},
        {L"MAIN", L"Main application", SmallImage::MainApplication,
         L"Select a Main Application which will hold all macro's execution."},
        {L"DOS", L"Start DOS application", SmallImage::Console,
         L"Select a DOS application and its command parameter."},
        {L"PROCESSES", L"End application", SmallImage::End, L"Select Applications or Processes to end."},
        {L"UNLOAD", L"Unload application", SmallImage::Unload,
         L"Select a windows name or title to end its application nicely."},
        {L"SERVICES", L"Stop or start service", SmallImage::Service,
         L"Select Windows' Service to start or stop."},
        {L"EXPLORER", L"Explorer", SmallImage::Explorer, L"Copy, move and delete files or folders and more."},
        {L"ACTIVE", L"Activate window", SmallImage::Activate,
         L"Set focus to an application by its window name or title."},
        {L"KEYSTROKE", L"Keystroke", SmallImage::Keystroke, L"Send a keystroke to a displayed application."},
        {L"MOUSE", L"Mouse action", SmallImage::Mouse, L"Send mouse commands to execute any task."},
        {L"WATCH", L"Watch", SmallImage::Watch, L"Monitor if an application is started or ended."},
        {L"OPTIONS", L"More settings", SmallImage::Settings, L"More settings to add to a macro"},
        {L"SUMMARY", L"Run options", SmallImage::Run, L"Options regarding macro's execution (run)"},
    };
}

std::vector<SidePanel::Item> Details() {
    using enum SidePanel::ItemStyle;
    return {
        {.key = L"NAM", .caption = L"macro.ovx", .style = BoldText},
        {.key = L"FAV", .caption = L"Favorite: No", .style = Text},
        {.key = L"HOT", .caption = L"Hot Key: None", .style = Text},
        {.key = L"SCH", .caption = L"Scheduled: No", .style = Text},
    };
}

}  // namespace

void FillSidePanel(SidePanel& panel) {
    panel.SetThemed(ReadSetting(Setting::ExplorerBar) != keyword::kFalse);
    panel.AddGroup({L"SPECIAL", L"  Add", L"Add an item to the current macro.", LargeImage::Add}, AddLinks());
    panel.AddGroup({L"DET", L"Details"}, Details());
}

}  // namespace orvelta::editor
