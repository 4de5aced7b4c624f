#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/desktop/runner/macros.h"

namespace orvelta::test {

// Long enough for a program with an interval of one second to have acted, had it wanted to.
inline constexpr std::chrono::milliseconds kSeveralTicks(2500);

// Has the runner start the task program for this item. The program must not end by itself at once.
inline Program StartThroughRunner(const MacroItem& item, std::wstring_view exeName) {
    PlayToEnd({item});
    return WaitForProgram(exeName);
}

inline PopupMenu OpenIconMenu(const Program& program) {
    TrayIcon(program).Click(Mouse::Right);
    return {};
}

inline TextList BalloonTexts() {
    TextList texts;
    std::ranges::transform(TrayBalloons(), std::back_inserter(texts), &TrayBalloon::text);
    return texts;
}

inline void ExpectCleanEnd(const Program& program) {
    EXPECT_EQ(program.WaitForExit(), 0U);
    EXPECT_FALSE(HasTrayIcon(program));
}

}  // namespace orvelta::test
