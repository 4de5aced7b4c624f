#include <gmock/gmock.h>

#include "common/base/paths.h"
#include "common/system/system_paths.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

MacroItem Keystroke(const std::wstring& keys, const std::wstring& kind = L"Text") {
    return {.module = L"Keystroke", .file = kind, .target = keys};
}

MacroItem MouseAction(const wchar_t* command, POINT pixel) {
    return {.module = L"Mouse Event",
            .command = command,
            .window = std::to_wstring(pixel.x),
            .wait = std::to_wstring(pixel.y)};
}

class InputItems : public Test {
protected:
    const Probe probe{L"probe.exe", {.title = L"Probe"}};
    const Program program = probe.Start();
    const Window window = WaitForWindow(L"Probe");
};

TEST_F(InputItems, TextArrivesAsWrittenAndMalformedTextNotAtAll) {
    // The progress window must not take the keys for itself.
    Play({Keystroke(L"Caf\u00E9 \u0416\U0001F600 @1{+}{{}~+(ab)c{x 3}{LEFT 2}{BS}"),
          Keystroke(L"lost{NOKEY}"), Keystroke(L"(a"), Keystroke(L"b)"), Keystroke(L"{c"), Keystroke(L"d%"),
          Keystroke(L"lost", L"Unheard of")},
         {MacroValue::InfoWin, MacroValue::RunLess})
        .WaitForExit();

    EXPECT_EVENTUALLY(probe.Text(), Eq(L"Caf\u00E9 \u0416\U0001F600 @1+{\r\nABcxx"));
    EXPECT_FALSE(IsAnyKeyDown());
}

TEST_F(InputItems, ShortcutsArriveAsKeysWithTheirModifiers) {
    PlayToEnd(
        {Keystroke(L"^%+d", L"Shortkey"), Keystroke(L"{F5}", L"Special key"), Keystroke(L"^(k{F2})+{END}")});

    EXPECT_EVENTUALLY(probe.KeysPressed(),
                      ElementsAre(Ctrl + Alt + Shift + 'D', VK_F5, Ctrl + 'K', Ctrl + VK_F2, Shift + VK_END));
    EXPECT_FALSE(IsAnyKeyDown());
}

TEST_F(InputItems, NeitherCapsLockNorTheHotKeysModifiersChangeTheText) {
    Press(VK_CAPITAL);
    keybd_event(VK_LCONTROL, 0, 0, 0);
    keybd_event(VK_RSHIFT, 0, 0, 0);

    PlayToEnd({Keystroke(L"aB1{HOME}-")});

    EXPECT_EVENTUALLY(probe.Text(), Eq(L"-aB1"));
    Press(VK_CAPITAL);
}

TEST_F(InputItems, TheNextItemComesOnlyAfterTheKeysHaveBeenTaken) {
    PlayToEnd({Keystroke(L"{a 300}"), {.module = L"End", .file = L"probe.exe"}});

    program.WaitForExit();
    EXPECT_EQ(probe.Text(), std::wstring(300, L'a'));
}

TEST_F(InputItems, ClicksArriveWhereTheItemSays) {
    const ButtonLog buttons;
    PlayToEnd({MouseAction(L"Click", {200, 210}), MouseAction(L"Double click", {300, 250}),
               MouseAction(L"Right click", {400, 290})});

    EXPECT_EVENTUALLY(probe.Clicks(),
                      ElementsAre(ProbeClick{Mouse::Left, 200, 210}, ProbeClick{Mouse::Left, 300, 250},
                                  ProbeClick{Mouse::Double, 300, 250}, ProbeClick{Mouse::Right, 400, 290}));
    EXPECT_THAT(buttons.Events(), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                              WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP));
    EXPECT_FALSE(IsAnyKeyDown());
}

// A menu opens on the press and stays open after a release on its title, as long as no other release follows.
TEST(MouseItem, AClickOnAMenuTitleLeavesTheMenuOpen) {
    const Program notepad(AddBackslash(GetWindowsFolder()) + L"notepad.exe");
    const Window editor = WaitForWindowThat(L"Notepad", [](const Window& window) {
        return window.Caption().ends_with(L"Notepad") && window.IsVisible();
    });
    const POINT title = CentreOf(ReadMenu(editor).Entry(L"File").bounds);

    PlayToEnd({MouseAction(L"Click", title)});

    // The run may end before Notepad has taken the click.
    EXPECT_EVENTUALLY(IsPopupMenuShown(), true);
    EXPECT_TRUE(StaysTrue(IsPopupMenuShown, std::chrono::milliseconds(500)));
    Screenshot(L"menu_opened_by_a_click_item");
}

// Each window that the cursor crossed may report its positions late, after the cursor has gone on elsewhere.
TEST(MouseItem, AClickAfterABurstOfClicksElsewherePressesItsButton) {
    const Probe burst(L"burst.exe", {.title = L"Burst"});
    const Program burstProgram = burst.Start();
    const Probe target(L"target.exe", {.title = L"Target", .button = L"Press"});
    const Program targetProgram = target.Start();
    const Window targetWindow = WaitForWindow(L"Target");
    SetWindowPos(targetWindow.Handle(), nullptr, 700, 450, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const POINT button = CentreOf(Button(targetWindow, L"Press").Bounds());

    std::vector<MacroItem> items;
    std::vector<ProbeClick> burstClicks;
    for (LONG i = 0; i < 42; ++i) {
        // Too far apart to make double clicks.
        const POINT pixel{150 + i % 7 * 60, 150 + i / 7 * 40};
        items.push_back(MouseAction(L"Click", pixel));
        burstClicks.push_back({Mouse::Left, pixel.x, pixel.y});
    }
    items.push_back(MouseAction(L"Click", button));
    PlayToEnd(items);

    EXPECT_EVENTUALLY(target.ButtonPresses(), Eq(1U));
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_THAT(cursor, FieldsAre(button.x, button.y));
    EXPECT_THAT(burst.Clicks(), ElementsAreArray(burstClicks));
    Screenshot(L"button_pressed_after_a_burst_of_clicks");
}

}  // namespace
}  // namespace orvelta::test
