#pragma once

#include <string>
#include <vector>

#include "tests/support/window.h"

// Entries are named by their plain captions, so an owner-drawn one must hold its text too (MIIM_STRING).
namespace orvelta::test {

struct MenuEntry {
    // "-" for a separator.
    std::wstring caption;
    // What follows the tab.
    std::wstring shortcut;
    bool enabled = false;
    bool checked = false;
    bool isDefault = false;
    UINT command = 0;
    HMENU subMenu = nullptr;
    RECT bounds{};
};

// What a menu held when it was read.
struct MenuContents {
    std::vector<MenuEntry> entries;

    TextList Captions() const;
    MenuEntry Entry(std::wstring_view caption) const;
};

// The window's menu bar, or the menu that the captions lead to, as it would be on opening.
MenuContents ReadMenu(const Window& window, const TextList& path = {});

// ChooseMenu(main, {L"File", L"Save As..."}). A greyed entry ends the test.
void ChooseMenu(const Window& window, const TextList& path);

// An open pop-up menu; the constructor waits for one.
class PopupMenu : public MenuContents {
public:
    PopupMenu();

    // Both with a real click.
    void Choose(std::wstring_view caption) const;
    PopupMenu Open(std::wstring_view caption) const;

    // Closes this level without a choice.
    void Dismiss() const;

private:
    explicit PopupMenu(HMENU menu);

    Window window_;
};

bool IsPopupMenuShown();

}  // namespace orvelta::test
