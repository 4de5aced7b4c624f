#include "runner/run_loop.h"

#include <gmock/gmock.h>

#include "common/base/text.h"
#include "tests/runner/fake_run_host.h"

namespace orvelta::runner {
namespace {

using namespace std::chrono_literals;
using namespace testing;

MacroItem Pause(const std::wstring& delay, bool skip = false) {
    return {.module = L"Command", .command = L"Delay", .delay = delay, .skip = skip};
}

MacroItem Unknown(bool skip = false) {
    return {.module = L"command", .command = L"Delay", .delay = L"99", .skip = skip};
}

class RunLoop : public Test {
protected:
    RunEnd Play(const std::vector<MacroItem>& items) {
        return RunAllItems(items, host,
                           [this](const RunProgress& progress) { texts.push_back(progress.itemText); });
    }

    test::FakeRunHost host;
    TextList texts;
};

TEST_F(RunLoop, WaitsEachDelayInEitherFormAndNoneThatIsNoNumber) {
    Play({Pause(L"01:02:03"), Pause(L"12"), Pause(L"-"), Pause(L"soon"), Pause(L"-5"), Pause(L"4294968"),
          Pause(L"1.5"), Pause(L"2.5")});

    EXPECT_THAT(host.delays, ElementsAre(3723s, 12s, 4294968s, 1500ms, 2500ms));
}

TEST_F(RunLoop, ASkipMarkCoversOnlyItsOwnItem) {
    EXPECT_EQ(Play({Pause(L"1", true), Pause(L"2"), Unknown(true), Pause(L"4")}), RunEnd::Finished);

    EXPECT_THAT(host.delays, ElementsAre(2s, 4s));
}

TEST_F(RunLoop, ARequestToSkipGoesToTheNextItemThatTheUserCanSee) {
    host.Control().SkipNext();
    Play({Unknown(), Pause(L"1"), Pause(L"2")});
    host.Control().SkipNext();
    Play({Pause(L"3", true), Pause(L"4")});

    EXPECT_THAT(host.delays, ElementsAre(2s, 4s));
}

TEST_F(RunLoop, AStopOutlastsEverySkip) {
    host.duringDelay = [this] {
        host.Control().Stop();
        host.Control().SkipNext();
    };

    EXPECT_EQ(Play({Pause(L"1"), Pause(L"2", true), Pause(L"3"), Pause(L"4")}), RunEnd::Stopped);
    EXPECT_THAT(host.delays, ElementsAre(1s));
}

TEST_F(RunLoop, AStopDuringTheLastItemStillFinishes) {
    host.duringDelay = [this] { host.Control().Stop(); };

    EXPECT_EQ(Play({Pause(L"1")}), RunEnd::Finished);
}

TEST_F(RunLoop, AnOperationThatIsNotKnownTakesNoDelay) {
    std::vector<MacroItem> items;
    for (const wchar_t* kind :
         {L"Start", L"DOS", L"Service", L"Explorer", L"Keystroke", L"Mouse Event", L"Command"}) {
        items.push_back({.module = kind, .delay = L"5"});
    }

    Play(items);

    EXPECT_THAT(host.delays, IsEmpty());
}

TEST_F(RunLoop, DescribesEachKindInItsOwnWay) {
    std::vector<MacroItem> items;
    for (const wchar_t* kind :
         {L"DOS", L"End", L"Service", L"Explorer", L"Cycle", L"Mouse Event", L"Other"}) {
        items.push_back(
            {.module = kind, .file = LR"(C:\a\b.exe)", .command = L"Do", .delay = L"7", .skip = true});
    }

    Play(items);

    EXPECT_THAT(texts, ElementsAre(L"Item 1 of 7 - DOS: b.exe\r\nDelay: 7",
                                   L"Item 2 of 7 - End: C:\\a\\b.exe\r\nDelay: 7",
                                   L"Item 3 of 7 - Service: Do C:\\a\\b.exe\r\nDelay: 7",
                                   L"Item 4 of 7 - Explorer: Do\r\nDelay: 7",
                                   L"Item 5 of 7 - Setting: C:\\a\\b.exe\r\nDelay: 7",
                                   L"Item 6 of 7 - Mouse Action\r\nDelay: 7", L""));
}

}  // namespace
}  // namespace orvelta::runner
