#include "editor/window/bars/menu_follower.h"

#include <utility>

#include "editor/window/bars/menu_entry.h"

namespace orvelta::editor {
namespace {

constexpr std::chrono::milliseconds kToolTipDelay{700};

// A hook is given no data of its own. Only one menu can be open on a thread.
MenuFollower* hookedFollower = nullptr;

}  // namespace

MenuFollower::MenuFollower(ui::Window& window, const CommandPool& pool)
    : Attachment(window),
      pool_(pool),
      toolTips_(window.Handle()),
      toolTipDelay_(window, [this] { ShowToolTip(); }) {}

std::optional<LRESULT> MenuFollower::OnOwnerMessage(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message == WM_MENUSELECT) {
        Select(FindSelection(reinterpret_cast<HMENU>(lParam)));
    } else if (message == WM_EXITMENULOOP) {
        Select({});
        if (const CommandButton* button = std::exchange(clicked_, nullptr)) {
            PostMessageW(OwnerHandle(), WM_COMMAND, pool_.CommandId(*button), 0);
        }
    }
    return std::nullopt;
}

LRESULT CALLBACK MenuFollower::FilterMenuMessage(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == MSGF_MENU) {
        const auto& message = *reinterpret_cast<const MSG*>(lParam);
        if (message.message == WM_LBUTTONUP && hookedFollower->ClickFace(message.pt)) {
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

MenuFollower::Selection MenuFollower::FindSelection(HMENU menu) const {
    Selection selection;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW entry{.cbSize = sizeof(MENUITEMINFOW), .fMask = MIIM_STATE | MIIM_DATA};
        if (GetMenuItemInfoW(menu, position, TRUE, &entry) && (entry.fState & MFS_HILITE) &&
            GetMenuItemRect(nullptr, menu, position, &selection.place)) {
            selection.button = pool_.FindCommand(entry.dwItemData);
        }
    }
    return selection;
}

void MenuFollower::Select(const Selection& selection) {
    selection_ = selection;
    toolTips_.Hide();
    toolTipDelay_.Stop();
    hook_.Reset();
    if (!selection.button) {
        return;
    }
    if (!selection.button->toolTip.empty()) {
        toolTipDelay_.Start(kToolTipDelay);
    }
    if (selection.button->style == ButtonStyle::Split) {
        hookedFollower = this;
        hook_.Reset(SetWindowsHookExW(WH_MSGFILTER, FilterMenuMessage, nullptr, GetCurrentThreadId()));
    }
}

// Beside the menu, where it covers no entry.
void MenuFollower::ShowToolTip() {
    toolTipDelay_.Stop();
    if (selection_.button) {
        toolTips_.ShowAt({selection_.place.right + Scaled(6), selection_.place.top + Scaled(2)},
                         selection_.button->toolTip);
    }
}

bool MenuFollower::ClickFace(POINT at) {
    RECT face = selection_.place;
    face.right = MenuArrowCell(face).left;
    if (!PtInRect(&face, at)) {
        return false;
    }
    clicked_ = selection_.button;
    EndMenu();
    return true;
}

}  // namespace orvelta::editor
