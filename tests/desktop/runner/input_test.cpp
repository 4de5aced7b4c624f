#include <gmock/gmock.h>

#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

MacroItem Keystroke(const std::wstring& keys, const std::wstring& kind = L"Text") {
    return {.module = L"Keystroke", .file = kind, .target = keys};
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
          Keystroke(L"lost{NOKEY}"), Keystroke(L"lost", L"Unheard of")},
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
    const auto click = [](const wchar_t* command, int x, int y) {
        return MacroItem{.module = L"Mouse Event",
                         .command = command,
                         .window = std::to_wstring(x),
                         .wait = std::to_wstring(y)};
    };

    PlayToEnd({click(L"Click", 200, 210), click(L"Double click", 300, 250), click(L"Right click", 400, 290)});

    EXPECT_EVENTUALLY(probe.Clicks(),
                      ElementsAre(ProbeClick{Mouse::Left, 200, 210}, ProbeClick{Mouse::Left, 300, 250},
                                  ProbeClick{Mouse::Double, 300, 250}, ProbeClick{Mouse::Right, 400, 290}));
    EXPECT_FALSE(IsAnyKeyDown());
}

}  // namespace
}  // namespace orvelta::test
