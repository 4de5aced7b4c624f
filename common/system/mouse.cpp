#include "common/system/mouse.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace orvelta {
namespace {

constexpr DWORD kAbsoluteMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;

// Aims at the middle of the pixel, so that rounding cannot reach its neighbour.
LONG ToAbsolute(std::int64_t pixel, int originMetric, int sizeMetric) {
    const int size = std::max(GetSystemMetrics(sizeMetric), 1);
    const auto offset = std::clamp<std::int64_t>(pixel - GetSystemMetrics(originMetric), 0, size - 1);
    return static_cast<LONG>((offset * 0x10000 + 0x8000) / size);
}

MOUSEINPUT PlaceOf(std::optional<POINT> pixel) {
    if (!pixel) {
        return {};
    }
    return {.dx = ToAbsolute(pixel->x, SM_XVIRTUALSCREEN, SM_CXVIRTUALSCREEN),
            .dy = ToAbsolute(pixel->y, SM_YVIRTUALSCREEN, SM_CYVIRTUALSCREEN),
            .dwFlags = kAbsoluteMove | MOUSEEVENTF_VIRTUALDESK};
}

enum class Button { Left, Right };

// The flags name the buttons of the device, which Windows then swaps for a left-handed user.
std::pair<DWORD, DWORD> DownAndUpFlags(Button button) {
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    if ((button == Button::Left) != swapped) {
        return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

// A press and a release, each an event of its own, as a mouse sends them. A release more would close the
// menu that the press opened on a menu title.
void Click(const MOUSEINPUT& place, Button button) {
    const auto [down, up] = DownAndUpFlags(button);
    INPUT inputs[2];
    for (INPUT& input : inputs) {
        input = {.type = INPUT_MOUSE, .mi = place};
        input.mi.dwExtraInfo = static_cast<ULONG_PTR>(GetMessageExtraInfo());
    }
    inputs[0].mi.dwFlags |= down;
    inputs[1].mi.dwFlags |= up;
    SendInput(std::size(inputs), inputs, sizeof(INPUT));
}

POINT ClampInto(POINT pixel, const RECT& area) {
    return {std::clamp(pixel.x, area.left, area.right - 1), std::clamp(pixel.y, area.top, area.bottom - 1)};
}

// As Windows places the cursor: on the nearest screen, and inside the rectangle that it is clipped to.
POINT NearestCursorPlace(POINT pixel) {
    if (MONITORINFO monitor{.cbSize = sizeof monitor};
        GetMonitorInfoW(MonitorFromPoint(pixel, MONITOR_DEFAULTTONEAREST), &monitor)) {
        pixel = ClampInto(pixel, monitor.rcMonitor);
    }
    if (RECT clip; GetClipCursor(&clip) && clip.left < clip.right && clip.top < clip.bottom) {
        pixel = ClampInto(pixel, clip);
    }
    return pixel;
}

}  // namespace

POINT MoveMouse(int x, int y) {
    const POINT place = NearestCursorPlace({x, y});
    SetCursorPos(place.x, place.y);
    return place;
}

bool MouseState::operator==(const MouseState& other) const {
    return cursor.x == other.cursor.x && cursor.y == other.cursor.y && foreground == other.foreground &&
           capture == other.capture;
}

MouseState ReadMouseState() {
    MouseState state{.foreground = GetForegroundWindow()};
    GetCursorPos(&state.cursor);
    if (GUITHREADINFO thread{.cbSize = sizeof thread}; GetGUIThreadInfo(0, &thread)) {
        state.capture = thread.hwndCapture;
    }
    return state;
}

void LeftClick(std::optional<POINT> pixel) {
    Click(PlaceOf(pixel), Button::Left);
}

void RightClick(std::optional<POINT> pixel) {
    Click(PlaceOf(pixel), Button::Right);
}

void LeftClickAt(int x, int y) {
    Click({.dx = x, .dy = y, .dwFlags = kAbsoluteMove}, Button::Left);
}

}  // namespace orvelta
