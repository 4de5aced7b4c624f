#include "editor/window/main_window.h"

#include <tuple>

#include "build_settings.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"
#include "common/system/installation.h"
#include "common/ui/form_icon.h"
#include "common/ui/start_up.h"
#include "editor/dialogs/options_dialog.h"
#include "editor/dialogs/tip_dialog.h"
#include "editor/window/bars/side_panel_content.h"
#include "editor/window/macro_menus.h"

namespace orvelta::editor {
namespace {

// In twips. The design height includes the menu bar.
constexpr int kDesignWidth = 11535;
constexpr int kDesignHeight = 7710;
constexpr int kSidePanelWidth = 3135;
constexpr int kGap = 45;

constexpr std::chrono::milliseconds kTipDelay{300};

void RecordInstallation() {
    std::ignore = WriteToolBarDefaults();
    if (ReadSetting(Setting::Associate) != keyword::kOk) {
        std::ignore = AssociateFileTypes();
        std::ignore = WriteSetting(Setting::Associate, keyword::kOk);
    }
    if (ReadSetting(Setting::Version) != kVersion) {
        std::ignore = WriteSetting(Setting::Version, kVersion);
    }
    if (ReadSetting(Setting::Tip).empty()) {
        std::ignore = WriteSetting(Setting::Tip, keyword::kYes);
    }
}

void Place(ui::Window& control, const ui::Bounds& bounds, const wchar_t* tag) {
    control.Move(bounds);
    control.SetTag(tag);
}

}  // namespace

Orvelta::Orvelta(const std::wstring& commandLine)
    : Form(nullptr, {kProductName, kDesignWidth, kDesignHeight, ui::kSizableFrame}),
      sidePanel_(Picture4, {0, 0, kSidePanelWidth, 0},
                 [this](const std::wstring& key) { items_.ExplorerBarItems(key); }),
      dispatcher_({*this, prompts_, workspace_, macros_, items_, CmdBar, [this] { ShowOptions(); },
                   [this] { ExitProgram(); }}) {
    ui::SetFormIcon(Handle(), ui::kProgramIcon, true);
    SetHelpTopic(ui::HelpTopic::Overview);
    CmdBar.BuildCommandBars();
    FillSidePanel(sidePanel_);
    PlaceControls();
    layout_.SetLayout(*this);
    showCommand_ = state_.Restore();

    workspace_.Start(commandLine);
    RecordInstallation();
    ListViewMain.Focus();
    if (ReadSetting(Setting::Tip) != keyword::kNo) {
        TimerTip.Start(kTipDelay);
    }
}

bool Orvelta::PreviewMessage(MSG& message) {
    return CmdBar.PreviewShortcut(message) || Form::PreviewMessage(message);
}

LRESULT Orvelta::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) {
        SBar.Dock();
        layout_.RedrawLayout();
        state_.OnResize();
    } else if (message == WM_ENDSESSION && wParam) {
        // Windows ends the process without closing the window, and a scratch macro without a tab is lost.
        StoreState();
    }
    return Form::OnMessage(message, wParam, lParam);
}

// Another program can ask while a dialog is open, whose command would then go on in a closed window.
void Orvelta::OnCloseRequest() {
    if (IsEnabled()) {
        ExitProgram();
    }
}

// The heights of the menu bar, the status bar and the tabs are the system's.
void Orvelta::PlaceControls() {
    SBar.Dock();
    const int width = SBar.GetBounds().width;
    const int height = SBar.GetBounds().top - kToolBarHeight;
    const int tabsLeft = kSidePanelWidth + kGap;

    Place(Picture3, {0, kToolBarHeight, width, height}, L"varFull");
    Place(Picture4, {0, 0, kSidePanelWidth, height}, L"varVertical");
    Place(sidePanel_, {0, 0, kSidePanelWidth, height}, L"varVertical");
    Place(Tab1, {tabsLeft, kGap, width - tabsLeft - kGap, height - 2 * kGap}, L"varFull");
    Place(ListViewMain, Tab1.PageBounds(), L"varFull");

    // In a window smaller than designed, the controls reach under the status bar.
    SetWindowLongW(Picture3.Handle(), GWL_STYLE,
                   GetWindowLongW(Picture3.Handle(), GWL_STYLE) | WS_CLIPSIBLINGS);
}

void Orvelta::ShowChange(Workspace::Change change) {
    switch (change) {
        case Workspace::Change::Macro:
            SetText(Concat(kProductName, L" - ", workspace_.MacroPath()));
            ListViewMain.ScrollToTop();
            SBar.ClearHint();
            break;
        case Workspace::Change::Tabs:
            Tab1.ShowTabs();
            break;
        case Workspace::Change::Items:
            ListViewMain.FillListView();
            SBar.ShowCount(workspace_.Rows().Count());
            items_.UpdateItemButtons();
            break;
        case Workspace::Change::Details:
            ShowDetails();
            break;
        case Workspace::Change::Favorites:
            UpdateFavoritesMenu(CmdBar, workspace_.Favorites());
            break;
        case Workspace::Change::Recent:
            UpdateMRUMenu(CmdBar, workspace_.RecentNames());
            break;
    }
}

void Orvelta::ShowDetails() {
    const MacroDetails& details = workspace_.Details();
    sidePanel_.SetItemText(L"NAM", details.NameText());
    sidePanel_.SetItemText(L"FAV", details.FavoriteText());
    sidePanel_.SetItemText(L"HOT", details.HotKeyText());
    sidePanel_.SetItemText(L"SCH", details.ScheduleText());
}

// A user who was quicker than the timer gets the tip after closing what they opened.
void Orvelta::ShowFirstTip() {
    if (IsEnabled()) {
        TimerTip.Stop();
        ShowTipDialog(Handle());
    }
}

void Orvelta::ShowOptions() {
    if (const std::optional<EditorOptions> options = ShowOptionsDialog(Handle())) {
        ListViewMain.ShowGridLines();
        sidePanel_.SetThemed(!options->plainSidePanel);
    }
}

void Orvelta::StoreState() {
    workspace_.GoSaveMacroLocal();
    workspace_.Tabs().SaveTabsList();
    state_.Store();
}

void Orvelta::ExitProgram() {
    macros_.OfferToSaveScratch();
    StoreState();
    Close();
}

}  // namespace orvelta::editor
