#include "tests/support/input.h"

#include <cstdlib>
#include <vector>

#include "tests/support/agent/client.h"

namespace orvelta::test {
namespace {

struct MouseButtonEvents {
    UINT key;
    DWORD down;
    DWORD up;
};

// In the order of Mouse.
constexpr MouseButtonEvents kMouseButtons[] = {{VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                               {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                               {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

constexpr UINT kLastKey = 0xFE;

bool IsDown(UINT key) {
    return GetAsyncKeyState(static_cast<int>(key)) < 0;
}

// Without the flag these would be the keys of the number pad.
bool IsExtended(UINT key) {
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_LWIN ||
           key == VK_RWIN || key == VK_RCONTROL || key == VK_RMENU;
}

INPUT KeyEvent(UINT key, DWORD flags) {
    return {.type = INPUT_KEYBOARD,
            .ki = {.wVk = static_cast<WORD>(key),
                   .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                   .dwFlags = flags | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0)}};
}

INPUT CharacterEvent(wchar_t character, DWORD flags) {
    return {.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = flags | KEYEVENTF_UNICODE}};
}

// Carries its own position, so that a late report of an earlier movement cannot displace it.
INPUT MouseEvent(POINT point, DWORD flags) {
    const auto scale = [](LONG pixel, int metric) {
        return (pixel * 0x10000 + 0x8000) / GetSystemMetrics(metric);
    };
    return {.type = INPUT_MOUSE,
            .mi = {.dx = scale(point.x, SM_CXSCREEN),
                   .dy = scale(point.y, SM_CYSCREEN),
                   .dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}};
}

void Inject(std::vector<INPUT> events) {
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

void InjectInto(HWND receiver, std::vector<INPUT> events) {
    const DWORD thread = GetWindowThreadProcessId(receiver, nullptr);
    Inject(std::move(events));
    agent::CatchUp(thread);
}

// A second click on the same spot, coming too soon, would make a double click.
void SeparateFromLastClick(POINT point) {
    static POINT lastPoint;
    static ULONGLONG lastTime;
    if (std::abs(point.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(point.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
        std::ignore = WaitFor([] { return GetTickCount64() - lastTime > GetDoubleClickTime() * 3ULL / 2; });
    }
    lastPoint = point;
    lastTime = GetTickCount64();
}

}  // namespace

void PrintTo(const Keys& keys, std::ostream* out) {
    for (const ModifierKey& modifier : kModifierKeys) {
        if (keys.modifiers & modifier.flag) {
            *out << modifier.name << " + ";
        }
    }
    *out << "key " << keys.key;
}

void Press(Keys keys) {
    std::vector<UINT> held;
    for (const ModifierKey& modifier : kModifierKeys) {
        if (keys.modifiers & modifier.flag) {
            held.push_back(modifier.key);
        }
    }
    if (keys.key) {
        held.push_back(keys.key);
    }

    std::vector<INPUT> events;
    events.reserve(held.size() * 2);
    for (UINT key : held) {
        events.push_back(KeyEvent(key, 0));
    }
    for (auto key = held.rbegin(); key != held.rend(); ++key) {
        events.push_back(KeyEvent(*key, KEYEVENTF_KEYUP));
    }
    InjectInto(GetForegroundWindow(), std::move(events));
}

void Type(std::wstring_view text) {
    for (wchar_t character : text) {
        const SHORT key = VkKeyScanW(character);
        if (HIBYTE(key) <= 1) {
            Press(Keys(LOBYTE(key), HIBYTE(key) ? MOD_SHIFT : 0));
        } else {
            InjectInto(GetForegroundWindow(),
                       {CharacterEvent(character, 0), CharacterEvent(character, KEYEVENTF_KEYUP)});
        }
    }
}

void MoveMouseTo(POINT onScreen) {
    SetCursorPos(onScreen.x, onScreen.y);
    InjectInto(WindowFromPoint(onScreen), {MouseEvent(onScreen, 0)});
}

void ClickAt(POINT onScreen, Mouse click) {
    const MouseButtonEvents& button = kMouseButtons[click == Mouse::Double ? 0 : static_cast<int>(click)];
    std::vector<INPUT> events = {MouseEvent(onScreen, button.down), MouseEvent(onScreen, button.up)};
    if (click == Mouse::Double) {
        events.insert(events.end(), {events[0], events[1]});
    }
    MoveMouseTo(onScreen);
    SeparateFromLastClick(onScreen);
    InjectInto(WindowFromPoint(onScreen), std::move(events));
}

POINT CentreOf(const RECT& rectangle) {
    return {(rectangle.left + rectangle.right) / 2, (rectangle.top + rectangle.bottom) / 2};
}

bool IsAnyKeyDown() {
    for (UINT key = 1; key <= kLastKey; ++key) {
        if (IsDown(key)) {
            return true;
        }
    }
    return false;
}

void ReleaseAllKeys() {
    for (const MouseButtonEvents& button : kMouseButtons) {
        if (IsDown(button.key)) {
            Inject({{.type = INPUT_MOUSE, .mi = {.dwFlags = button.up}}});
        }
    }
    for (UINT key = kLastKey; key >= VK_BACK; --key) {
        if (IsDown(key)) {
            Inject({KeyEvent(key, KEYEVENTF_KEYUP)});
        }
    }
}

}  // namespace orvelta::test
