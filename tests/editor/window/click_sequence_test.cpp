#include <gmock/gmock.h>

#include "editor/window/click_recorder.h"

namespace orvelta::editor {
namespace {

TEST(ClickSequence, ArmsOnTheFirstLeftClickAndPairsClicksAtOnePlace) {
    using enum ClickSequence::Button;
    const struct {
        ClickSequence::Button button;
        long x;
        const wchar_t* recorded;
    } presses[] = {
        {Right, 1, L""},     {Left, 1, L""},      {Left, 1, L"Click"},        {Left, 1, L"Double click"},
        {Left, 1, L"Click"}, {Left, 2, L"Click"}, {Right, 2, L"Right click"},
    };
    ClickSequence sequence;
    for (const auto& press : presses) {
        const std::optional<MacroItem> item = sequence.Press(press.button, MousePosition::At(press.x, 0));
        EXPECT_EQ(item ? item->command : L"", press.recorded) << "press " << &press - presses;
    }
}

}  // namespace
}  // namespace orvelta::editor
