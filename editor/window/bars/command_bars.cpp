#include "editor/window/bars/command_bars.h"

#include <utility>

#include "common/store/settings.h"

namespace orvelta::editor {
namespace {

bool IsHeld(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

std::optional<LRESULT> HandledIf(bool handled) {
    return handled ? std::optional<LRESULT>(TRUE) : std::nullopt;
}

}  // namespace

CommandBars::CommandBars(ui::Window& window, OnClick onClick, ui::Condition hasUnsavedChanges)
    : Attachment(window),
      onClick_(std::move(onClick)),
      hasUnsavedChanges_(std::move(hasUnsavedChanges)),
      follower_(window, pool_),
      toolBar_(
          window, pool_,
          [this](const CommandButton& button, const RECT& place) {
              PostClick(menus_.Track(button.bar, {place.left, place.bottom}, place));
          },
          [this] { ShowCustomizeBar(); }) {}

void CommandBars::BuildCommandBars() {
    const std::wstring stored = ReadSetting(Setting::Style);
    const BarStyle style = ParseBarStyle(stored);
    if (style == BarStyle::Flat && stored != L"0") {
        pool_.Button(L"STYLE:2").caption = L"Money";
    }
    menus_.Build(OwnerHandle());
    toolBar_.Fill();
    SetStyle(style);
    ApplyToolBarSettings();
}

void CommandBars::ApplyToolBarSettings() {
    const auto hidden = ReadHiddenToolBarButtons();
    for (size_t number = 0; number < hidden.size(); ++number) {
        SetChecked(NumberedKey(kToolChoice, number), !hidden[number]);
        SetVisible(NumberedKey(kToolButton, number), !hidden[number]);
    }
}

void CommandBars::SetCaption(std::wstring_view key, const std::wstring& caption) {
    if (std::exchange(pool_.Button(key).caption, caption) != caption) {
        Refresh(key);
    }
}

void CommandBars::SetVisible(std::wstring_view key, bool visible) {
    if (std::exchange(pool_.Button(key).visible, visible) != visible) {
        Refresh(key);
    }
}

void CommandBars::SetEnabled(std::wstring_view key, bool enabled) {
    CommandButton& button = pool_.Button(key);
    if (std::exchange(button.enabled, enabled) != enabled) {
        menus_.Refresh(key);
        toolBar_.ShowEnabled(button);
    }
}

void CommandBars::SetChecked(std::wstring_view key, bool checked) {
    if (std::exchange(pool_.Button(key).checked, checked) != checked) {
        menus_.Refresh(key);
    }
}

void CommandBars::SetStyle(BarStyle style) {
    const std::wstring choice = NumberedKey(kStyleChoice, static_cast<size_t>(style));
    pool_.Press(choice);
    menus_.Refresh(choice);
    menus_.SetStyle(style);
    toolBar_.SetStyle(style);
}

bool CommandBars::PreviewShortcut(const MSG& message) {
    // AltGr arrives as Ctrl and Alt together.
    const bool withControl =
        message.message == WM_KEYDOWN && IsHeld(VK_CONTROL) && !IsHeld(VK_SHIFT) && !IsHeld(VK_MENU);
    const CommandButton* button = withControl ? pool_.FindShortcut(message.wParam) : nullptr;
    if (!button) {
        return false;
    }
    // A key that is held down must not run the macro again and again.
    if (!(HIWORD(message.lParam) & KF_REPEAT)) {
        Click(button->key == L"mSAVE" && hasUnsavedChanges_() ? pool_.Button(L"SAV") : *button);
    }
    return true;
}

std::optional<LRESULT> CommandBars::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (const CommandButton* button = pool_.FindCommand(LOWORD(wParam))) {
                Click(*button);
                return 0;
            }
            break;
        case WM_MEASUREITEM:
            return HandledIf(menus_.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)));
        case WM_DRAWITEM:
            return HandledIf(menus_.Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)));
        case WM_NCRBUTTONUP:
            if (wParam == HTMENU) {
                ShowCustomizeBar();
                return 0;
            }
            break;
        // Unlike WM_SIZE, the window has no reason to keep this one to itself.
        case WM_WINDOWPOSCHANGED:
            toolBar_.Dock();
            break;
        default:
            break;
    }
    return std::nullopt;
}

void CommandBars::Refresh(std::wstring_view key) {
    menus_.Refresh(key);
    if (pool_.Bar(kToolBar).Holds(key)) {
        toolBar_.Fill();
    }
}

void CommandBars::Click(const CommandButton& button) {
    // Input that was already queued when a dialog opened over the window must not start a second command.
    if (!button.enabled || !IsWindowEnabled(OwnerHandle())) {
        return;
    }
    if (button.style == ButtonStyle::Check || button.style == ButtonStyle::Option) {
        pool_.Press(button.key);
        menus_.Refresh(button.key);
    }
    onClick_(button.key);
}

// Posted, so that the tool bar is through with the mouse before a command changes it or opens a dialog.
void CommandBars::PostClick(UINT id) const {
    if (id != 0) {
        PostMessageW(OwnerHandle(), WM_COMMAND, id, 0);
    }
}

void CommandBars::ShowCustomizeBar() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    PostClick(menus_.Track(kCustomizeBar, cursor));
}

}  // namespace orvelta::editor
