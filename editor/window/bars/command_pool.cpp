#include "editor/window/bars/command_pool.h"

#include <algorithm>
#include <utility>

namespace orvelta::editor {
namespace {

// Clear of IDOK, IDCANCEL and their like, which the keyboard handling of dialogs sends.
constexpr UINT kFirstCommandId = 1000;

}  // namespace

bool CommandBar::Holds(std::wstring_view button) const {
    return std::ranges::find(buttons, button) != buttons.end();
}

CommandPool::CommandPool(std::vector<CommandButton> buttons, std::vector<CommandBar> bars)
    : buttons_(std::move(buttons)), bars_(std::move(bars)) {}

CommandButton& CommandPool::Button(std::wstring_view key) {
    return buttons_.at(IndexOf(key));
}

const CommandButton& CommandPool::Button(std::wstring_view key) const {
    return buttons_.at(IndexOf(key));
}

const CommandBar& CommandPool::Bar(std::wstring_view key) const {
    return bars_.at(std::ranges::find(bars_, key, &CommandBar::key) - bars_.begin());
}

UINT CommandPool::CommandId(const CommandButton& button) const {
    return kFirstCommandId + static_cast<UINT>(&button - buttons_.data());
}

const CommandButton* CommandPool::FindCommand(UINT id) const {
    const bool ours = id >= kFirstCommandId && id - kFirstCommandId < buttons_.size();
    return ours ? &buttons_[id - kFirstCommandId] : nullptr;
}

const CommandButton* CommandPool::FindShortcut(WPARAM virtualKey) const {
    const auto found = std::ranges::find(buttons_, virtualKey, &CommandButton::shortcut);
    return virtualKey != 0 && found != buttons_.end() ? &*found : nullptr;
}

std::vector<const CommandButton*> CommandPool::ShownButtons(const CommandBar& bar) const {
    std::vector<const CommandButton*> shown;
    const CommandButton* separator = nullptr;
    for (const std::wstring& key : bar.buttons) {
        const CommandButton& button = Button(key);
        if (!button.visible) {
            continue;
        }
        if (button.style == ButtonStyle::Separator) {
            separator = &button;
            continue;
        }
        if (separator && !shown.empty()) {
            shown.push_back(separator);
        }
        separator = nullptr;
        shown.push_back(&button);
    }
    return shown;
}

void CommandPool::Press(std::wstring_view key) {
    CommandButton& pressed = Button(key);
    if (pressed.style == ButtonStyle::Check) {
        pressed.checked = !pressed.checked;
    } else if (pressed.style == ButtonStyle::Option) {
        for (const CommandBar& bar : bars_) {
            if (bar.Holds(key)) {
                for (const std::wstring& option : bar.buttons) {
                    Button(option).checked = option == key;
                }
            }
        }
    }
}

size_t CommandPool::IndexOf(std::wstring_view key) const {
    return std::ranges::find(buttons_, key, &CommandButton::key) - buttons_.begin();
}

}  // namespace orvelta::editor
