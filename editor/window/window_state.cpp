#include "editor/window/window_state.h"

#include <algorithm>
#include <tuple>

#include "common/ui/placement.h"

namespace orvelta::editor {
namespace {

constexpr int kNormalState = 0;
constexpr int kMaximizedState = 2;

// In twips: the designed outer size. Where the frame and the title bar are thinner than designed, the window
// still opens at this size, since that is the least it stores.
constexpr int kLeastStoredWidth = 11655;
constexpr int kLeastStoredHeight = 8325;

ColumnSet ColumnSetOf(const ui::Window& window) {
    return IsZoomed(window.Handle()) ? ColumnSet::Maximized : ColumnSet::Normal;
}

}  // namespace

WindowState::WindowState(ui::Window& window, ItemList& list) : window_(window), list_(list) {}

int WindowState::Restore() {
    const ui::Bounds design = window_.GetBounds();
    const std::optional<int> left = ReadFormValue(FormValue::Left);
    const std::optional<int> top = ReadFormValue(FormValue::Top);
    window_.Move(
        {left.value_or(design.left), top.value_or(design.top),
         std::max({design.width, kLeastStoredWidth, ReadFormValue(FormValue::Width).value_or(0)}),
         std::max({design.height, kLeastStoredHeight, ReadFormValue(FormValue::Height).value_or(0)})});

    // The stored place may be on a screen that is no longer there.
    if ((!left && !top) || !MonitorFromWindow(window_.Handle(), MONITOR_DEFAULTTONULL)) {
        ui::CenterForm(window_.Handle(), nullptr);
    }
    ApplyWidths(ColumnSet::Normal);
    return ReadFormValue(FormValue::State) == kMaximizedState ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void WindowState::OnResize() {
    if (!IsIconic(window_.Handle()) && ColumnSetOf(window_) != applied_) {
        ApplyWidths(ColumnSetOf(window_));
    }
}

void WindowState::Store() const {
    if (IsIconic(window_.Handle())) {
        return;
    }
    const bool maximized = IsZoomed(window_.Handle());
    std::ignore = WriteColumnWidths(ColumnSetOf(window_), list_.Widths());
    std::ignore = WriteFormValue(FormValue::State, maximized ? kMaximizedState : kNormalState);
    if (!maximized) {
        const ui::Bounds bounds = window_.GetBounds();
        std::ignore = WriteFormValue(FormValue::Width, std::max(bounds.width, kLeastStoredWidth)) &&
                      WriteFormValue(FormValue::Height, std::max(bounds.height, kLeastStoredHeight)) &&
                      WriteFormValue(FormValue::Top, bounds.top) &&
                      WriteFormValue(FormValue::Left, bounds.left);
    }
}

void WindowState::ApplyWidths(ColumnSet set) {
    applied_ = set;
    if (const std::optional<ColumnWidths> widths = ReadColumnWidths(set, ItemList::WidthLimits())) {
        list_.SetWidths(*widths);
    }
}

}  // namespace orvelta::editor
