#include "runner/executors/input_items.h"

#include "common/base/text.h"
#include "common/system/mouse.h"
#include "runner/executors/key_sender.h"
#include "runner/executors/keyword_table.h"

namespace orvelta::runner {
namespace {

// Lets a window that the previous item activated take the focus.
constexpr DWORD kFocusMilliseconds = 100;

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
        host.HandleMessages();
        // Each press and release moves the cursor to the pixel itself. A move of its own before them would
        // let a late report of that move, or of an earlier one, put the click somewhere else.
        (*click)(POINT{ToInt(item.window), ToInt(item.wait)});
        host.HandleMessages();
    }
}

}  // namespace orvelta::runner
