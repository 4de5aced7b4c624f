#pragma once

#include <windows.h>

#include <ostream>
#include <string_view>

// Real keys and clicks, which go wherever the user's would.
namespace orvelta::test {

// A virtual key with modifiers: VK_RETURN, Ctrl + VK_F1, Ctrl + Shift + 'S'.
struct Keys {
    constexpr Keys(UINT virtualKey = 0, UINT modifierFlags = 0) : key(virtualKey), modifiers(modifierFlags) {}

    friend constexpr Keys operator+(Keys a, Keys b) { return {a.key | b.key, a.modifiers | b.modifiers}; }
    bool operator==(const Keys&) const = default;

    UINT key;
    UINT modifiers;
};

inline constexpr Keys Ctrl(0, MOD_CONTROL);
inline constexpr Keys Shift(0, MOD_SHIFT);
inline constexpr Keys Alt(0, MOD_ALT);
inline constexpr Keys Win(0, MOD_WIN);

struct ModifierKey {
    UINT flag;
    UINT key;
    const char* name;
};

inline constexpr ModifierKey kModifierKeys[] = {{MOD_CONTROL, VK_CONTROL, "Ctrl"},
                                                {MOD_SHIFT, VK_SHIFT, "Shift"},
                                                {MOD_ALT, VK_MENU, "Alt"},
                                                {MOD_WIN, VK_LWIN, "Win"}};

void PrintTo(const Keys& keys, std::ostream* out);

// Both go to the foreground window; see Window::Activate.
void Press(Keys keys);
void Type(std::wstring_view text);

enum class Mouse { Left, Right, Middle, Double };

void MoveMouseTo(POINT onScreen);
void ClickAt(POINT onScreen, Mouse click = Mouse::Left);

POINT CentreOf(const RECT& rectangle);

// Whether any key or mouse button is held down.
bool IsAnyKeyDown();

// Called after each test.
void ReleaseAllKeys();

}  // namespace orvelta::test
