#include "tests/support/bars.h"

#include <commctrl.h>

#include "tests/support/remote.h"

namespace orvelta::test {
namespace {

// Near enough to a button's edge to be on the intended half of a split button.
constexpr LONG kEdgeDistance = 5;

std::wstring TabCaption(const Window& tabs, WPARAM position) {
    return QueryItemText(tabs, TCM_GETITEMW, position, TCITEMW{.mask = TCIF_TEXT});
}

}  // namespace

TextList TabStrip::Captions() const {
    return ReadEach(Send(TCM_GETITEMCOUNT), [this](int position) { return TabCaption(*this, position); });
}

std::wstring TabStrip::SelectedCaption() const {
    const auto position = static_cast<int>(Send(TCM_GETCURSEL));
    return position < 0 ? L"" : TabCaption(*this, position);
}

void TabStrip::ClickTab(std::wstring_view caption, Mouse click) const {
    RealClick(CentreOf(Query<RECT>(*this, TCM_GETITEMRECT, PositionOf(Captions(), caption))), click);
}

TextList StatusBar::Parts() const {
    return ReadEach(Send(SB_GETPARTS), [this](int part) { return QueryText(*this, SB_GETTEXTW, part); });
}

std::vector<ToolButton> ToolBar::Buttons() const {
    std::vector<ToolButton> buttons;
    for (LRESULT position = 0, count = Send(TB_BUTTONCOUNT); position < count; ++position) {
        const auto button = Query<TBBUTTON>(*this, TB_GETBUTTON, position);
        if (!(button.fsStyle & BTNS_SEP) && !(button.fsState & TBSTATE_HIDDEN)) {
            buttons.push_back({.caption = PlainCaption(QueryText(*this, TB_GETBUTTONTEXTW, button.idCommand)),
                               .command = button.idCommand,
                               .enabled = (button.fsState & TBSTATE_ENABLED) != 0,
                               .checked = (button.fsState & TBSTATE_CHECKED) != 0,
                               .bounds = Query<RECT>(*this, TB_GETITEMRECT, position)});
        }
    }
    return buttons;
}

TextList ToolBar::Captions() const {
    TextList captions;
    for (const ToolButton& button : Buttons()) {
        captions.push_back(button.caption);
    }
    return captions;
}

ToolButton ToolBar::Find(std::wstring_view caption) const {
    return Buttons().at(PositionOf(Captions(), caption));
}

void ToolBar::Click(const ToolButton& button) const {
    RealClick({button.bounds.left + kEdgeDistance, CentreOf(button.bounds).y});
}

void ToolBar::ClickArrow(const ToolButton& button) const {
    RealClick({button.bounds.right - kEdgeDistance, CentreOf(button.bounds).y});
}

int ProgressBar::Position() const {
    return static_cast<int>(Send(PBM_GETPOS));
}

int ProgressBar::Maximum() const {
    return static_cast<int>(Send(PBM_GETRANGE, FALSE));
}

}  // namespace orvelta::test
