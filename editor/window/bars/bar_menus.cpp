#include "editor/window/bars/bar_menus.h"

#include <algorithm>

#include "common/base/text.h"
#include "editor/window/bars/command_table.h"
#include "editor/window/bars/menu_entry.h"

namespace orvelta::editor {
namespace {

// RemoveMenu, unlike DeleteMenu, leaves the sub-menus alive.
void Empty(HMENU menu) {
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        RemoveMenu(menu, position, MF_BYPOSITION);
    }
}

UINT TypeOf(const CommandButton& button) {
    return (button.style == ButtonStyle::Separator ? MFT_SEPARATOR : 0) |
           (button.style == ButtonStyle::Option ? MFT_RADIOCHECK : 0);
}

}  // namespace

// Windows destroys a menu together with its sub-menus, but here each has an owner of its own.
BarMenus::~BarMenus() {
    Empty(menuBar_);
    for (const auto& [bar, popup] : popups_) {
        Empty(popup.Get());
    }
}

void BarMenus::Build(HWND window) {
    window_ = window;
    menuBar_ = CreateMenu();
    for (const CommandBar& bar : pool_.Bars()) {
        if (bar.key != kMenuBar && bar.key != kToolBar) {
            popups_[bar.key].Reset(CreatePopupMenu());
        }
    }
    std::ranges::for_each(pool_.Bars(), [this](const CommandBar& bar) { Fill(bar); });
    SetMenu(window_, menuBar_);
}

void BarMenus::Refresh(std::wstring_view button) {
    for (const CommandBar& bar : pool_.Bars()) {
        if (bar.Holds(button)) {
            Fill(bar);
        }
    }
}

void BarMenus::SetStyle(BarStyle style) {
    style_ = style;
    BrushHandle background(CreateSolidBrush(LookOf(style).menu.face));
    const MENUINFO info{.cbSize = sizeof(MENUINFO), .fMask = MIM_BACKGROUND, .hbrBack = background.Get()};
    for (const auto& [bar, popup] : popups_) {
        SetMenuInfo(popup.Get(), &info);
    }
    background_ = std::move(background);
}

UINT BarMenus::Track(const std::wstring& bar, POINT at, const RECT& keepClear) const {
    HMENU menu = MenuOf(bar);
    if (GetMenuItemCount(menu) <= 0) {
        return 0;
    }
    TPMPARAMS placing{sizeof(TPMPARAMS), keepClear};
    return TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_VERTICAL, at.x, at.y, window_,
                            IsRectEmpty(&keepClear) ? nullptr : &placing);
}

bool BarMenus::Measure(MEASUREITEMSTRUCT& item) const {
    const CommandButton* button = item.CtlType == ODT_MENU ? pool_.FindCommand(item.itemData) : nullptr;
    if (button) {
        const SIZE size = MeasureMenuEntry(*button);
        item.itemWidth = size.cx;
        item.itemHeight = size.cy;
    }
    return button != nullptr;
}

bool BarMenus::Draw(const DRAWITEMSTRUCT& item) const {
    const CommandButton* button = item.CtlType == ODT_MENU ? pool_.FindCommand(item.itemData) : nullptr;
    if (button) {
        const RECT& rect = item.rcItem;
        PaintBuffered(item.hDC, rect,
                      [&](HDC dc) { DrawMenuEntry(dc, rect, *button, item.itemState, LookOf(style_).menu); });
        // Or Windows would now draw its own sub-menu arrow over ours.
        ExcludeClipRect(item.hDC, rect.left, rect.top, rect.right, rect.bottom);
    }
    return button != nullptr;
}

HMENU BarMenus::MenuOf(const std::wstring& bar) const {
    if (const auto found = popups_.find(bar); found != popups_.end()) {
        return found->second.Get();
    }
    return bar == kMenuBar ? menuBar_ : nullptr;
}

// A native menu cannot hide an entry, so it is filled anew with those that show.
void BarMenus::Fill(const CommandBar& bar) {
    HMENU menu = MenuOf(bar.key);
    if (!menu) {
        return;
    }
    Empty(menu);
    for (UINT position = 0; const CommandButton* button : pool_.ShownButtons(bar)) {
        std::wstring text = button->caption + (button->shortcut ? L'\t' + ShortcutText(*button) : L"");
        const UINT id = pool_.CommandId(*button);
        const MENUITEMINFOW entry{
            .cbSize = sizeof(MENUITEMINFOW),
            .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA |
                     (text.empty() ? 0U : MIIM_STRING),
            .fType = TypeOf(*button) | (menu == menuBar_ ? 0U : MFT_OWNERDRAW),
            .fState = (button->checked ? MFS_CHECKED : 0U) | (button->enabled ? 0U : MFS_GRAYED),
            .wID = id,
            .hSubMenu = MenuOf(button->bar),
            // What Windows reports as the id of an entry with a sub-menu differs from version to version.
            .dwItemData = id,
            .dwTypeData = text.data()};
        InsertMenuItemW(menu, position++, TRUE, &entry);
    }
    if (menu == GetMenu(window_)) {
        DrawMenuBar(window_);
    }
}

}  // namespace orvelta::editor
