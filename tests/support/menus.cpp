#include "tests/support/menus.h"

#include <algorithm>

#include "tests/support/agent/client.h"
#include "tests/support/remote.h"

namespace orvelta::test {
namespace {

MenuEntry ToEntry(const agent::MenuRecord& record) {
    const TextList columns = Split(record.text, L"\t");
    return {.caption = record.type & MFT_SEPARATOR ? L"-" : PlainCaption(record.text),
            .shortcut = columns.size() > 1 ? columns[1] : L"",
            .enabled = (record.state & MFS_DISABLED) == 0,
            .checked = (record.state & MFS_CHECKED) != 0,
            .isDefault = (record.state & MFS_DEFAULT) != 0,
            .command = record.command,
            .subMenu = record.subMenu,
            .bounds = record.bounds};
}

MenuContents AskAgent(agent::Task task, const Window& window, HMENU menu = nullptr, size_t position = 0) {
    const auto request = agent::NewRequest(task, window.Handle());
    request->menu = menu;
    request->menuPosition = static_cast<UINT>(position);
    if (!agent::Submit(request, window.ThreadId())) {
        Fail(L"Cannot read a menu: its program does not answer");
    }
    return {ReadEach(request->entryCount, [&](int entry) { return ToEntry(request->entries[entry]); })};
}

MenuEntry EnabledEntry(const MenuContents& menu, std::wstring_view caption) {
    MenuEntry entry = menu.Entry(caption);
    if (!entry.enabled) {
        Fail(Concat(L"The menu entry ", Quoted(caption), L" is greyed"));
    }
    return entry;
}

HMENU SubMenuOf(const MenuContents& menu, std::wstring_view caption) {
    const HMENU subMenu = EnabledEntry(menu, caption).subMenu;
    if (!subMenu) {
        Fail(Concat(L"The menu entry ", Quoted(caption), L" has no sub menu"));
    }
    return subMenu;
}

bool IsPopupMenu(const Window& window) {
    return window.ClassName() == L"#32768" && window.IsVisible();
}

HMENU MenuShownBy(const Window& popup) {
    return reinterpret_cast<HMENU>(SendMessageW(popup.Handle(), MN_GETHMENU, 0, 0));
}

}  // namespace

TextList MenuContents::Captions() const {
    return ReadEach(std::ssize(entries), [this](int position) { return entries[position].caption; });
}

MenuEntry MenuContents::Entry(std::wstring_view caption) const {
    return entries[PositionOf(Captions(), caption)];
}

MenuContents ReadMenu(const Window& window, const TextList& path) {
    MenuContents menu = AskAgent(agent::Task::OpenMenuBar, window);
    for (const std::wstring& caption : path) {
        menu = AskAgent(agent::Task::OpenSubMenu, window, SubMenuOf(menu, caption),
                        PositionOf(menu.Captions(), caption));
    }
    return menu;
}

void ChooseMenu(const Window& window, const TextList& path) {
    Await(Concat(Quoted(window.Caption()), L" to be enabled"), [&] { return window.IsEnabled(); });
    const MenuContents menu = ReadMenu(window, TextList(path.begin(), path.end() - 1));
    window.Post(WM_COMMAND, EnabledEntry(menu, path.back()).command);
}

PopupMenu::PopupMenu() : PopupMenu(nullptr) {}

PopupMenu::PopupMenu(HMENU menu)
    : window_(WaitForWindowThat(L"a pop-up menu", [&](const Window& window) {
          return IsPopupMenu(window) && (!menu || MenuShownBy(window) == menu);
      })) {
    entries = AskAgent(agent::Task::ReadPopupMenu, window_, MenuShownBy(window_)).entries;
}

void PopupMenu::Choose(std::wstring_view caption) const {
    ClickAt(CentreOf(EnabledEntry(*this, caption).bounds));
    window_.WaitUntilGone();
}

PopupMenu PopupMenu::Open(std::wstring_view caption) const {
    const HMENU subMenu = SubMenuOf(*this, caption);
    ClickAt(CentreOf(Entry(caption).bounds));
    return PopupMenu(subMenu);
}

void PopupMenu::Dismiss() const {
    window_.Post(WM_KEYDOWN, VK_ESCAPE);
    window_.WaitUntilGone();
}

bool IsPopupMenuShown() {
    return std::ranges::any_of(TopLevelWindows(), IsPopupMenu);
}

}  // namespace orvelta::test
