#include "runner/executors/window_items.h"

#include "common/system/window_list.h"
#include "runner/executors/keyword_table.h"

namespace orvelta::runner {
namespace {

constexpr KeywordRow<UINT> kClosingMessages[] = {
    {keyword::kCloseNicely, WM_CLOSE},
    {keyword::kOldUnload, WM_CLOSE},
    {keyword::kQuit, WM_QUIT},
    {keyword::kForceQuit, WM_DESTROY},
};

int ShowCommandFor(HWND window) {
    if (IsIconic(window)) {
        return SW_RESTORE;
    }
    return IsZoomed(window) ? SW_SHOWMAXIMIZED : SW_SHOW;
}

void Activate(HWND window) {
    // ShowWindow waits for the window's program, and would hang with it.
    (IsHungAppWindow(window) ? ShowWindowAsync : ShowWindow)(window, ShowCommandFor(window));
    if (!SetForegroundWindow(window)) {
        // Windows lets a program in the background do this only when the last input came from it.
        INPUT nothing{.type = INPUT_MOUSE};
        SendInput(1, &nothing, sizeof nothing);
        SetForegroundWindow(window);
    }
}

}  // namespace

void RunUnloadItem(const MacroItem& item, RunHost& host) {
    host.WaitDelay(item);
    const std::optional<UINT> message = LookUp(kClosingMessages, item.command);
    if (HWND window = FindWindowByExactTitle(item.file); window && message) {
        PostMessageW(window, *message, 0, 0);
    }
}

void RunActiveItem(const MacroItem& item, RunHost& host) {
    host.WaitDelay(item);
    const auto find = item.target == keyword::kPartOfTitle ? FindWindowByTitle : FindWindowByExactTitle;
    if (HWND window = find(item.file)) {
        Activate(window);
    }
}

}  // namespace orvelta::runner
