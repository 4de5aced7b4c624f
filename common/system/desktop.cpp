#include "common/system/desktop.h"

#include <algorithm>

namespace orvelta {

RECT GetWorkArea() {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

void KeepAboveTaskBar(HWND window) {
    const RECT area = GetWorkArea();
    RECT frame{};
    if (GetWindowRect(window, &frame) && frame.bottom > area.bottom) {
        const LONG top = std::max(area.top, area.bottom - (frame.bottom - frame.top));
        SetWindowPos(window, nullptr, frame.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

COLORREF GetDesktopColor() {
    return GetSysColor(COLOR_DESKTOP);
}

bool SetDesktopColor(COLORREF color) {
    const int element = COLOR_DESKTOP;
    return SetSysColors(1, &element, &color);
}

}  // namespace orvelta
