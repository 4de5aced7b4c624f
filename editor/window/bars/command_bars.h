#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/message_loop.h"
#include "common/ui/window.h"
#include "editor/window/bars/bar_menus.h"
#include "editor/window/bars/command_table.h"
#include "editor/window/bars/menu_follower.h"
#include "editor/window/bars/tool_bar.h"

namespace orvelta::editor {

// The main window's menu bar, tool bar, drop-downs and shortcuts: a member of that window. The tool bar docks
// itself to the top kToolBarHeight twips of the client area. The keys are those of command_table.cpp.
class CommandBars : private ui::Attachment {
public:
    // Check marks have moved by the time the click is reported.
    using OnClick = std::function<void(const std::wstring& key)>;

    // Ctrl+S is "SAV" while `hasUnsavedChanges` holds, and otherwise "mSAVE".
    CommandBars(ui::Window& window, OnClick onClick, ui::Condition hasUnsavedChanges);

    // Shows the bars in the stored style and with the stored choice of buttons. The menu bar takes its height
    // from the client area, so the window gets a WM_SIZE.
    void BuildCommandBars();
    void ApplyToolBarSettings();

    // "&" marks the access letter: pass a macro's name through ui::EscapeAmpersands.
    void SetCaption(std::wstring_view key, const std::wstring& caption);
    void SetVisible(std::wstring_view key, bool visible);
    void SetEnabled(std::wstring_view key, bool enabled);
    void SetChecked(std::wstring_view key, bool checked);
    bool IsChecked(std::wstring_view key) const { return pool_.Button(key).checked; }

    void SetStyle(BarStyle style);

    // For the window's PreviewMessage. True when the message was a shortcut.
    bool PreviewShortcut(const MSG& message);

private:
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Refresh(std::wstring_view key);
    void Click(const CommandButton& button);
    void PostClick(UINT id) const;
    void ShowCustomizeBar() const;

    OnClick onClick_;
    ui::Condition hasUnsavedChanges_;
    CommandPool pool_ = MakeCommandPool();
    BarMenus menus_{pool_};
    MenuFollower follower_;
    ToolBar toolBar_;
};

}  // namespace orvelta::editor
