#include "tests/support/tray.h"

#include <shellapi.h>

#include <algorithm>
#include <span>

#include "tests/support/agent/client.h"
#include "tests/support/window.h"

namespace orvelta::test {
namespace {

using agent::TrayRecord;

// Wine leaves this much room on each side of an icon, and fills the task bar from its right end.
constexpr int kIconMargin = 2;

Window TaskBar() {
    return Window(FindWindowW(L"Shell_TrayWnd", nullptr));
}

agent::TrayJournal& Journal() {
    static const agent::Shared<agent::TrayJournal> journal(agent::kTrayJournalName);
    return *journal;
}

// A hook reaches only a program of its own width: a 32-bit test on 64-bit Windows cannot see the icons.
bool HasOurWidth(const Window& window) {
    const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, window.ProcessId()));
    BOOL theirs = FALSE;
    BOOL ours = FALSE;
    return process && IsWow64Process(process.Get(), &theirs) && IsWow64Process(GetCurrentProcess(), &ours) &&
           theirs == ours;
}

bool& IsWatched() {
    static bool watched = false;
    return watched;
}

std::span<const TrayRecord> Calls() {
    if (!IsWatched()) {
        Fail(L"The task bar runs with another width than this test; its notification icons cannot be seen");
    }
    return {Journal().records, Journal().count};
}

// In the order in which they were added.
std::vector<TrayRecord> Icons() {
    std::vector<TrayRecord> icons;
    for (const TrayRecord& call : Calls()) {
        const auto icon = std::ranges::find_if(
            icons, [&](const TrayRecord& known) { return known.owner == call.owner && known.id == call.id; });
        if (icon == icons.end()) {
            if (call.action == NIM_ADD) {
                icons.push_back(call);
            }
        } else if (call.action == NIM_DELETE) {
            icons.erase(icon);
        } else if (call.action == NIM_MODIFY && (call.flags & NIF_TIP)) {
            std::ranges::copy(call.tip, icon->tip);
        }
    }
    return icons;
}

void RemoveOrphanedIcons() {
    for (const TrayRecord& icon : Icons()) {
        if (!IsWindow(icon.owner)) {
            NOTIFYICONDATAW data{.cbSize = sizeof data, .hWnd = icon.owner, .uID = icon.id};
            Shell_NotifyIconW(NIM_DELETE, &data);
        }
    }
}

size_t SlotOf(const std::vector<TrayRecord>& icons, DWORD process) {
    const auto icon = std::ranges::find(icons, process, &TrayRecord::process);
    if (icon == icons.end()) {
        Fail(L"The program's notification icon is gone");
    }
    return icon - icons.begin();
}

}  // namespace

TrayIcon::TrayIcon(const Program& program) : process_(program.Id()) {
    Await(L"the program's notification icon", [&] { return HasTrayIcon(program); });
    TaskBar().CatchUp();
}

std::wstring TrayIcon::Tip() const {
    const std::vector<TrayRecord> icons = Icons();
    return icons[SlotOf(icons, process_)].tip;
}

void TrayIcon::Click(Mouse click) const {
    RemoveOrphanedIcons();
    const std::vector<TrayRecord> icons = Icons();
    const size_t slot = SlotOf(icons, process_);
    const int width = GetSystemMetrics(SM_CXSMICON) + 2 * kIconMargin;
    const RECT bar = TaskBar().Bounds();
    ClickAt({bar.right - static_cast<int>(slot) * width - width / 2, CentreOf(bar).y}, click);
    Window(icons[slot].owner).CatchUp();
}

bool HasTrayIcon(const Program& program) {
    return std::ranges::count(Icons(), program.Id(), &TrayRecord::process) > 0;
}

void PrintTo(const TrayBalloon& balloon, std::ostream* out) {
    *out << ToUtf8(Concat(Quoted(balloon.title), L": ", Quoted(balloon.text)));
}

std::vector<TrayBalloon> TrayBalloons() {
    std::vector<TrayBalloon> balloons;
    for (const TrayRecord& call : Calls()) {
        if (call.action <= NIM_MODIFY && (call.flags & NIF_INFO) && call.balloonText[0]) {
            balloons.push_back({call.balloonTitle, call.balloonText});
        }
    }
    return balloons;
}

void ResetTray() {
    if (IsWatched()) {
        RemoveOrphanedIcons();
        Journal().count = 0;
    }
}

// Where the task bar has another width, only the tests that look at the icons fail.
void WatchTray() {
    if (!HasOurWidth(TaskBar())) {
        return;
    }
    if (!agent::Submit(agent::NewRequest(agent::Task::WatchTray, TaskBar().Handle()), TaskBar().ThreadId())) {
        Fail(L"Cannot listen in on the task bar");
    }
    IsWatched() = true;
}

}  // namespace orvelta::test
