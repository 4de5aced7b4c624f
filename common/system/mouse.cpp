#include "common/system/mouse.h"

#include <windows.h>

namespace orvelta {
namespace {

void SendMouseEvent(DWORD flags, int x = 0, int y = 0) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {
        .dx = x, .dy = y, .dwFlags = flags, .dwExtraInfo = static_cast<ULONG_PTR>(GetMessageExtraInfo())};
    SendInput(1, &input, sizeof input);
}

// The second release is for programs that miss one which comes in the same event as the press.
void Click(DWORD down, DWORD up) {
    SendMouseEvent(down | up);
    SendMouseEvent(up);
}

}  // namespace

void MoveMouse(int x, int y) {
    SetCursorPos(x, y);
}

void LeftClick() {
    Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void RightClick() {
    Click(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void LeftClickAt(int x, int y) {
    SendMouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    LeftClick();
}

}  // namespace orvelta
