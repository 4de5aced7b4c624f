#include "runner/executors/input_items.h"

#include <chrono>

#include "common/base/text.h"
#include "common/system/mouse.h"
#include "runner/executors/key_sender.h"
#include "runner/executors/keyword_table.h"

namespace orvelta::runner {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Lets a window that the previous item activated take the focus.
constexpr DWORD kFocusMilliseconds = 100;

// How long the mouse must stay still before a press, how often that is looked at, and how long a mouse that
// never comes to rest may hold the run: a user may be moving it, or a program may be busy for good.
constexpr auto kStillFor = 50ms;
constexpr auto kLookEvery = 5ms;
constexpr auto kRestLimit = 2s;

// Puts the cursor at the pixel and returns once the clicks of earlier items have been taken. A program still
// working through them holds the mouse at each of their presses and would take a press that came meanwhile,
// wherever it was aimed; it may also report earlier cursor positions late, each of which puts the cursor
// back. So the cursor is put at the pixel again whenever it has left it, until nothing has changed for a
// while.
POINT PutCursorAt(POINT pixel, RunHost& host) {
    const POINT place = MoveMouse(pixel.x, pixel.y);
    host.HandleMessages();
    const auto isAtPlace = [place](const MouseState& state) {
        return state.cursor.x == place.x && state.cursor.y == place.y;
    };
    const Clock::time_point giveUp = Clock::now() + kRestLimit;
    MouseState last = ReadMouseState();
    Clock::time_point stillSince = Clock::now();
    while (Clock::now() < giveUp) {
        if (!isAtPlace(last)) {
            MoveMouse(place.x, place.y);
        }
        host.Wait(kLookEvery);
        const MouseState state = ReadMouseState();
        if (state != last || !isAtPlace(state)) {
            last = state;
            stillSince = Clock::now();
        } else if (Clock::now() - stillSince >= kStillFor) {
            break;
        }
    }
    return place;
}

void DoubleClick(std::optional<POINT> pixel) {
    LeftClick(pixel);
    LeftClick(pixel);
}

constexpr KeywordRow<void (*)(std::optional<POINT>)> kClicks[] = {
    {keyword::kClick, LeftClick},
    {keyword::kDoubleClick, DoubleClick},
    {keyword::kRightClick, RightClick},
};

}  // namespace

void RunKeystrokeItem(const MacroItem& item, RunHost& host) {
    if (item.file == keyword::kShortkey || item.file == keyword::kSpecialKey || item.file == keyword::kText) {
        host.WaitDelay(item);
        Sleep(kFocusMilliseconds);
        SendKeystrokeText(item.target);
    }
}

void RunMouseItem(const MacroItem& item, RunHost& host) {
    if (const auto click = LookUp(kClicks, item.command)) {
        host.WaitDelay(item);
        const POINT place = PutCursorAt({ToInt(item.window), ToInt(item.wait)}, host);
        // The press and the release carry the pixel as well, so that a late report of an earlier cursor
        // position between them cannot take either elsewhere.
        (*click)(place);
        host.HandleMessages();
    }
}

}  // namespace orvelta::runner
