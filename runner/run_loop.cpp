#include "runner/run_loop.h"

#include <algorithm>
#include <chrono>

#include "runner/executors/explorer_item.h"
#include "runner/executors/helper_items.h"
#include "runner/executors/input_items.h"
#include "runner/executors/program_items.h"
#include "runner/executors/setting_item.h"
#include "runner/executors/window_items.h"
#include "runner/item_text.h"

namespace orvelta::runner {
namespace {

using Clock = std::chrono::steady_clock;

// Looking for messages costs as much as a quick item does, and nobody clicks faster than this.
constexpr std::chrono::milliseconds kMessageInterval{10};

struct Executor {
    TaskKind kind;
    void (*run)(const MacroItem&, RunHost&);
};
constexpr Executor kExecutors[] = {
    {TaskKind::Start, RunStartItem},       {TaskKind::Main, RunStartItem},
    {TaskKind::End, RunEndItem},           {TaskKind::Unload, RunUnloadItem},
    {TaskKind::Active, RunActiveItem},     {TaskKind::Service, RunServiceItem},
    {TaskKind::Explorer, RunExplorerItem}, {TaskKind::Command, RunSettingItem},
    {TaskKind::Cycle, RunCycleItem},       {TaskKind::Watch, RunWatchItem},
    {TaskKind::Dos, RunDosItem},           {TaskKind::Keystroke, RunKeystrokeItem},
    {TaskKind::MouseEvent, RunMouseItem},
};
static_assert(std::size(kExecutors) == static_cast<size_t>(TaskKind::Unknown));

const Executor* FindExecutor(TaskKind kind) {
    const auto* found = std::ranges::find(kExecutors, kind, &Executor::kind);
    return found == std::end(kExecutors) ? nullptr : found;
}

}  // namespace

RunEnd RunAllItems(std::span<const MacroItem> items, RunHost& host,
                   const std::function<void(const RunProgress&)>& report) {
    Clock::time_point nextLook = Clock::now();
    size_t number = 0;
    for (const MacroItem& item : items) {
        // Before the test for a stop, so that a Cancel pressed while the last item blocked is in time.
        if (Clock::now() >= nextLook) {
            host.HandleMessages();
            nextLook = Clock::now() + kMessageInterval;
        }
        if (host.Control().IsStopped()) {
            return RunEnd::Stopped;
        }

        const Executor* executor = FindExecutor(item.Kind());
        ++number;
        report({number, items.size(), executor ? ComposeItemText(item, number, items.size()) : L""});
        if (executor && !host.Control().TakeSkip() && !item.skip) {
            executor->run(item, host);
        }
    }
    return RunEnd::Finished;
}

}  // namespace orvelta::runner
