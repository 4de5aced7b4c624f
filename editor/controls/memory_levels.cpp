#include "editor/controls/memory_levels.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/system/machine.h"

namespace orvelta::editor {
namespace {

constexpr std::array kLevels{keyword::kMemoryLowest, keyword::kMemoryLower, keyword::kMemoryLow,
                             keyword::kMemoryMedium, keyword::kMemoryHigh};

struct MemoryClass {
    std::uint64_t belowKilobytes;
    const wchar_t* best;
    const wchar_t* avoid;
    int levelCount;
    const wchar_t* preselected;
};

constexpr MemoryClass kClasses[] = {
    {130000, L"Best: Lowest", L"Avoid: Low", 3, keyword::kMemoryLowest},
    {320000, L"Best: Lowest or Lower", L"Avoid: Medium", 4, keyword::kMemoryLower},
    {std::numeric_limits<std::uint64_t>::max(), L"Best: Low or Medium", L"Avoid: High", 5,
     keyword::kMemoryLow},
};

}  // namespace

MemoryAdvice AdviseMemory(std::uint64_t installedBytes) {
    const std::uint64_t kilobytes = installedBytes / 1024;
    const MemoryClass& found = *std::ranges::find_if(
        kClasses, [&](const MemoryClass& each) { return kilobytes < each.belowKilobytes; });
    return {.total = Concat(L"Total RAM: ", CutString(std::to_wstring(kilobytes), 0, 3), L"MB"),
            .best = found.best,
            .avoid = found.avoid,
            .levels = TextList(kLevels.begin(), kLevels.begin() + found.levelCount),
            .preselected = found.preselected};
}

MacroItem FreeRamItem(const std::wstring& level, const std::wstring& delay) {
    return {.module = KindKeyword(TaskKind::Command),
            .file = keyword::kFreeRam,
            .command = keyword::kFreeRam,
            .target = level,
            .delay = delay};
}

MemoryPanel::MemoryPanel(ui::Window& parent, int left, int top, None none)
    : Panel(parent, {left, top, 3600, kHeight}), advice_(AdviseMemory(GetInstalledMemory())) {
    if (none == None::Offered) {
        advice_.levels.insert(advice_.levels.begin(), keyword::kMemoryNone);
    }
    Reset();
}

void MemoryPanel::Reset() {
    ComboMem.SetEntries(advice_.levels);
    ComboMem.Select(advice_.preselected);
}

}  // namespace orvelta::editor
