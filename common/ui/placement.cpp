#include "common/ui/placement.h"

#include <algorithm>

#include "common/system/desktop.h"

namespace orvelta::ui {
namespace {

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

POINT Centered(SIZE size, const RECT& area) {
    return {area.left + (SizeOf(area).cx - size.cx) / 2, area.top + (SizeOf(area).cy - size.cy) / 2};
}

// Over a window, the middle of each is taken in whole pixels on its own.
POINT CenteredOver(SIZE size, const RECT& reference) {
    return {reference.left + SizeOf(reference).cx / 2 - size.cx / 2,
            reference.top + SizeOf(reference).cy / 2 - size.cy / 2};
}

POINT Preferred(SIZE size, const Surroundings& around, PlacementMode mode, int offset) {
    switch (mode) {
        case PlacementMode::CenterOfWorkArea:
            return Centered(size, around.workArea);
        case PlacementMode::CenterOfReference:
            return CenteredOver(size, around.reference);
        case PlacementMode::ReferenceCorner:
            return {around.reference.left + offset, around.reference.top - offset};
        case PlacementMode::BesideCursor:
            break;
    }
    const bool fitsRight = around.cursor.x + offset + size.cx <= around.workArea.right;
    return {fitsRight ? around.cursor.x + offset : around.cursor.x - offset - size.cx,
            around.cursor.y - size.cy / 2};
}

// That of the screen which shows the most of the rectangle, or which is nearest to it.
RECT WorkAreaAround(const RECT& rect) {
    MONITORINFO info{.cbSize = sizeof(info)};
    return GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info) ? info.rcWork
                                                                                    : GetWorkArea();
}

void MoveTo(HWND window, POINT position) {
    SetWindowPos(window, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

RECT WorkAreaOf(HWND window) {
    return WorkAreaAround(RectOf(window));
}

void KeepInWorkArea(HWND window) {
    const RECT rect = RectOf(window);
    const RECT area = WorkAreaAround(rect);
    const SIZE size = SizeOf(rect);
    const POINT position{std::max(std::min(rect.left, area.right - size.cx), area.left),
                         std::max(std::min(rect.top, area.bottom - size.cy), area.top)};
    if (position.x != rect.left || position.y != rect.top) {
        MoveTo(window, position);
    }
}

POINT ComputeWindowPosition(SIZE size, const Surroundings& surroundings, PlacementMode mode, int offset) {
    const RECT& area = surroundings.workArea;
    POINT position = Preferred(size, surroundings, mode, offset);

    position.x = std::max(position.x, area.left);
    for (const LONG rightEdge : {surroundings.reference.right, area.right}) {
        if (position.x + size.cx > area.right) {
            position.x = rightEdge - size.cx - offset;
        }
    }
    position.x = std::max(position.x, area.left);
    position.y = std::max(std::min(position.y, area.bottom - size.cy), area.top);
    return position;
}

void PlaceWindow(HWND window, HWND reference, PlacementMode mode, int offset) {
    Surroundings surroundings{.workArea = GetWorkArea(), .reference = RectOf(reference)};
    GetCursorPos(&surroundings.cursor);
    MoveTo(window, ComputeWindowPosition(SizeOf(RectOf(window)), surroundings, mode, offset));
}

void CenterForm(HWND form, HWND reference) {
    // A hidden or minimised window has no place that means anything to the user.
    const bool usable = reference && IsWindowVisible(reference) && !IsIconic(reference);
    const SIZE size = SizeOf(RectOf(form));
    POINT position = Centered(size, RectOf(usable ? reference : GetDesktopWindow()));
    // An owner dragged partly off the screen must not take the form's inputs and buttons along.
    const RECT area = WorkAreaAround({position.x, position.y, position.x + size.cx, position.y + size.cy});
    position.x = std::min(position.x, area.right - size.cx);
    position.y = std::min(position.y, area.bottom - size.cy);
    MoveTo(form, {std::max(position.x, 0L), std::max(position.y, 0L)});
}

}  // namespace orvelta::ui
