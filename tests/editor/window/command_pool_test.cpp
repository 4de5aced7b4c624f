#include <gmock/gmock.h>

#include <set>

#include "common/base/text.h"
#include "editor/window/bars/bar_look.h"
#include "editor/window/bars/command_table.h"

namespace orvelta::editor {
namespace {

std::wstring Shown(const CommandPool& pool, std::wstring_view bar) {
    TextList keys;
    for (const CommandButton* button : pool.ShownButtons(pool.Bar(bar))) {
        keys.push_back(button->style == ButtonStyle::Separator ? L"|" : button->key);
    }
    return Join(keys, L" ");
}

TEST(CommandPool, EveryButtonAndBarCanBeReached) {
    const CommandPool pool = MakeCommandPool();
    std::set<std::wstring> bars;
    std::set<UINT> commands;
    for (TextList open{kMenuBar, kToolBar, kCustomizeBar}; !open.empty();) {
        const CommandBar& bar = pool.Bar(open.back());
        open.pop_back();
        bars.insert(bar.key);
        for (const std::wstring& key : bar.buttons) {
            const CommandButton& button = pool.Button(key);
            commands.insert(pool.CommandId(button));
            if (!button.bar.empty()) {
                open.push_back(button.bar);
            }
        }
    }

    EXPECT_EQ(bars.size(), pool.Bars().size());
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        EXPECT_EQ(pool.FindCommand(id) != nullptr, commands.contains(id)) << id;
    }
    EXPECT_EQ(pool.FindCommand(IDOK), nullptr);
}

TEST(CommandPool, SeparatorsShowOnlyBetweenButtons) {
    CommandPool pool = MakeCommandPool();
    EXPECT_EQ(Shown(pool, L"MACROSMENU"), L"ADDFAV DELFAV");
    pool.Button(L"MACRO:0").visible = true;
    EXPECT_EQ(Shown(pool, L"MACROSMENU"), L"ADDFAV DELFAV | MACRO:0");

    for (size_t number = 0; number <= 17; ++number) {
        pool.Button(NumberedKey(kToolButton, number)).visible = number == 4 || number == 12 || number == 13;
    }
    EXPECT_EQ(Shown(pool, kToolBar), L"S:4 | S:12 S:13");
}

TEST(BarStyle, AnUnknownSettingIsTheFirstStyle) {
    EXPECT_EQ(ParseBarStyle(L"2"), BarStyle::Navy);
    for (const wchar_t* stored : {L"", L"0", L"4", L"-1", L"12", L"x"}) {
        EXPECT_EQ(ParseBarStyle(stored), BarStyle::Flat) << stored;
    }
}

}  // namespace
}  // namespace orvelta::editor
