#include "editor/window/macro_tabs.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "common/store/pointer_file.h"
#include "common/ui/popup_menu.h"

namespace orvelta::editor {
namespace {

// From the keyboard, below the selected tab, wherever the mouse is.
POINT MenuPlace(HWND tabs, LPARAM lParam) {
    POINT place{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT tab{};
    if (ui::IsFromKeyboard(place) && TabCtrl_GetItemRect(tabs, TabCtrl_GetCurSel(tabs), &tab)) {
        place = {tab.left, tab.bottom};
        ClientToScreen(tabs, &place);
    }
    return place;
}

}  // namespace

// The tab is there from the start so that PageBounds leaves room for one.
MacroTabs::MacroTabs(Window& parent, const ui::Bounds& bounds, Workspace& workspace, MacroCommands& commands)
    : TabStrip(parent, bounds, {MacroCaption(kScratchMacro)}, [this] { ClickSelected(); }),
      workspace_(workspace),
      commands_(commands) {}

void MacroTabs::ShowTabs() {
    TextList captions;
    std::ranges::transform(workspace_.Tabs().Names(), std::back_inserter(captions), MacroCaption);
    // Refilling would scroll a long row of tabs back to its start.
    if (captions != shown_) {
        shown_ = captions;
        SetTabs(shown_);
    }
    SelectCurrent();
}

ui::Bounds MacroTabs::PageBounds() const {
    RECT rect = ui::ToPixels(GetBounds());
    TabCtrl_AdjustRect(Handle(), FALSE, &rect);
    return ui::ToTwips(rect);
}

LRESULT MacroTabs::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The control reports no click on the tab that is selected already.
        case WM_LBUTTONDOWN:
            if (TCHITTESTINFO hit{.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}};
                TabCtrl_HitTest(Handle(), &hit) == TabCtrl_GetCurSel(Handle())) {
                ClickSelected();
                return 0;
            }
            break;
        case WM_MBUTTONUP:
            commands_.CloseTab();
            return 0;
        case WM_CONTEXTMENU:
            if (!workspace_.IsScratch()) {
                const ui::Menu mTabs{{L"Close Tab", [this] { commands_.CloseTab(); }},
                                     {L"Close All Tabs", [this] { workspace_.CloseAllTabs(); }}};
                ui::ShowPopupMenu(*this, mTabs, MenuPlace(Handle(), lParam));
            }
            return 0;
        default:
            break;
    }
    return TabStrip::OnMessage(message, wParam, lParam);
}

void MacroTabs::SelectCurrent() {
    SelectIndex(workspace_.Tabs().IndexOf(workspace_.MacroName()).value_or(0));
}

void MacroTabs::ClickSelected() {
    if (const std::optional<size_t> clicked = SelectedIndex()) {
        SelectCurrent();
        commands_.ClickTab(*clicked);
    }
}

}  // namespace orvelta::editor
