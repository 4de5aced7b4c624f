#include "common/ui/popup_menu.h"

#include "common/base/text.h"

namespace orvelta::ui {
namespace {

// An entry's command is its position in `actions`, from 1.
MenuHandle Build(const Menu& menu, std::vector<Action>& actions) {
    MenuHandle handle(CreatePopupMenu());
    for (const MenuEntry& entry : menu) {
        const UINT state = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
        if (entry.caption.empty()) {
            AppendMenuW(handle.Get(), MF_SEPARATOR, 0, nullptr);
        } else if (entry.subMenu.empty()) {
            actions.push_back(entry.action);
            AppendMenuW(handle.Get(), state, actions.size(), entry.caption.c_str());
        } else {
            const auto subMenu = reinterpret_cast<UINT_PTR>(Build(entry.subMenu, actions).Release());
            AppendMenuW(handle.Get(), MF_POPUP | state, subMenu, entry.caption.c_str());
        }
    }
    return handle;
}

}  // namespace

void ShowPopupMenu(Window& owner, const Menu& menu) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowPopupMenu(owner, menu, cursor);
}

void ShowPopupMenu(Window& owner, const Menu& menu, POINT onScreen) {
    std::vector<Action> actions;
    const MenuHandle handle = Build(menu, actions);

    // Unless its owner is in front, a menu stays open after a click elsewhere; and without the posted message
    // it closes at once the next time.
    HWND form = owner.FormHandle();
    SetForegroundWindow(form);
    const int command = TrackPopupMenu(handle.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       onScreen.x, onScreen.y, 0, form, nullptr);
    PostMessageW(form, WM_NULL, 0, 0);
    if (command > 0) {
        actions.at(command - 1)();
    }
}

std::wstring EscapeAmpersands(std::wstring_view text) {
    return ReplaceAll(text, L"&", L"&&");
}

}  // namespace orvelta::ui
