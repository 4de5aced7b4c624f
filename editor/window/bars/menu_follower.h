#pragma once

#include <optional>

#include "common/ui/timer.h"
#include "editor/window/bars/command_pool.h"
#include "editor/window/bars/tool_tips.h"

namespace orvelta::editor {

// Follows the selection in the window's open menus, to add the two things that native menus lack: tool tips,
// and split entries, whose face is a command although they have a sub-menu.
class MenuFollower : private ui::Attachment {
public:
    MenuFollower(ui::Window& window, const CommandPool& pool);

private:
    struct Selection {
        const CommandButton* button = nullptr;
        // On the screen.
        RECT place{};
    };

    using HookHandle = UniqueHandle<HHOOK, UnhookWindowsHookEx>;

    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK FilterMenuMessage(int code, WPARAM wParam, LPARAM lParam) noexcept;

    Selection FindSelection(HMENU menu) const;
    void Select(const Selection& selection);
    void ShowToolTip();
    bool ClickFace(POINT at);

    const CommandPool& pool_;
    Selection selection_;
    // Its command waits until the menu has closed.
    const CommandButton* clicked_ = nullptr;
    ToolTips toolTips_;
    ui::Timer toolTipDelay_;
    // While a split entry is selected.
    HookHandle hook_;
};

}  // namespace orvelta::editor
