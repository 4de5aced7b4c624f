#include "runner/executors/input_items.h"

#include "common/base/text.h"
#include "common/system/mouse.h"
#include "runner/executors/key_sender.h"
#include "runner/executors/keyword_table.h"

namespace orvelta::runner {
namespace {

// Lets a window that the previous item activated take the focus.
constexpr DWORD kFocusMilliseconds = 100;

void DoubleClick() {
    LeftClick();
    LeftClick();
}

constexpr KeywordRow<void (*)()> kClicks[] = {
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
        MoveMouse(ToInt(item.window), ToInt(item.wait));
        host.HandleMessages();
        (*click)();
        host.HandleMessages();
    }
}

}  // namespace orvelta::runner
