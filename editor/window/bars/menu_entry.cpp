#include "editor/window/bars/menu_entry.h"

#include "common/base/text.h"

namespace orvelta::editor {
namespace {

constexpr int kEntryHeight = 22;
constexpr int kSeparatorHeight = 5;
constexpr int kGutterWidth = 24;
constexpr int kTextLeft = kGutterWidth + 8;
constexpr int kShortcutGap = 24;
constexpr int kArrowWidth = 20;

void DrawMark(HDC dc, const RECT& gutter, const CommandButton& button, const MenuLook& look) {
    if (button.checked) {
        DrawHighlight(dc, Inset(gutter, Scaled(3), Scaled(2)), look.checked);
        (button.style == ButtonStyle::Option ? DrawBullet : DrawCheckMark)(dc, gutter, look.text);
    } else if (button.menuImage) {
        DrawImage(dc, gutter, *button.menuImage);
    }
}

}  // namespace

std::wstring ShortcutText(const CommandButton& button) {
    return button.shortcut ? Concat(L"Ctrl+", button.shortcut) : L"";
}

SIZE MeasureMenuEntry(const CommandButton& button) {
    if (button.style == ButtonStyle::Separator) {
        return {0, Scaled(kSeparatorHeight)};
    }
    const int texts = MeasureLine(button.caption + ShortcutText(button), {}).cx;
    return {texts + Scaled(kTextLeft + (button.shortcut ? kShortcutGap : 0) + kArrowWidth),
            Scaled(kEntryHeight)};
}

RECT MenuArrowCell(const RECT& entry) {
    return {entry.right - Scaled(kArrowWidth), entry.top, entry.right, entry.bottom};
}

void DrawMenuEntry(HDC dc, const RECT& entry, const CommandButton& button, UINT state, const MenuLook& look) {
    const RECT gutter{entry.left, entry.top, entry.left + Scaled(kGutterWidth), entry.bottom};
    const RECT arrow = MenuArrowCell(entry);
    const RECT text{entry.left + Scaled(kTextLeft), entry.top, arrow.left - Scaled(4), entry.bottom};
    FillSolid(dc, entry, look.face);
    FillRightward(dc, gutter, look.gutter);
    if (button.style == ButtonStyle::Separator) {
        const LONG middle = (entry.top + entry.bottom) / 2;
        FillSolid(dc, {text.left, middle, entry.right, middle + 1}, look.separator);
        return;
    }

    const bool hot = state & ODS_SELECTED;
    if (hot) {
        DrawHighlight(dc, entry, look.hot);
    }
    DrawMark(dc, gutter, button, look);

    const COLORREF usableColor = hot ? look.hotText : look.text;
    const COLORREF color = button.enabled ? usableColor : GetSysColor(COLOR_GRAYTEXT);
    DrawLine(dc, text, button.caption, {}, color, state & ODS_NOACCEL ? DT_HIDEPREFIX : 0);
    DrawLine(dc, text, ShortcutText(button), {}, color, DT_RIGHT);
    if (!button.bar.empty()) {
        DrawRightArrow(dc, arrow, color);
    }
    if (button.style == ButtonStyle::Split) {
        FillSolid(dc, Inset({arrow.left, arrow.top, arrow.left + 1, arrow.bottom}, 0, Scaled(4)),
                  hot ? look.hot.frame : look.separator);
    }
}

}  // namespace orvelta::editor
