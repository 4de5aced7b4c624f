#pragma once

#include <cstdint>
#include <string>

#include "common/store/macro_item.h"
#include "common/ui/choice_lists.h"
#include "common/ui/panels.h"
#include "common/ui/text_controls.h"

namespace orvelta::editor {

// Which levels of "Free RAM" suit a computer, and what to tell its user.
struct MemoryAdvice {
    std::wstring total;
    std::wstring best;
    std::wstring avoid;
    TextList levels;
    std::wstring preselected;
};

MemoryAdvice AdviseMemory(std::uint64_t installedBytes);

MacroItem FreeRamItem(const std::wstring& level, const std::wstring& delay = kNoDelay);

// The advice for this computer over the list of its levels.
class MemoryPanel : public ui::Panel {
public:
    static constexpr int kHeight = 1290;

    enum class None { Omitted, Offered };

    MemoryPanel(ui::Window& parent, int left, int top, None none);

    // Offers exactly this computer's levels again, with the advised one chosen.
    void Reset();

    std::wstring Level() const { return ComboMem.Text(); }

    // A level that is not on offer is shown and kept.
    void ShowLevel(const std::wstring& level) { ComboMem.SelectOrAdd(level); }

private:
    MemoryAdvice advice_;
    ui::Label lblTotal{*this, advice_.total, {0, 0, 3600, 240}, ui::kBoldLabel};
    ui::Label lblBest{*this, advice_.best, {0, 270, 3600, 240}};
    ui::Label lblAvoid{*this, advice_.avoid, {0, 540, 3600, 240}};
    ui::Label lblTarget{*this, L"Target:", {0, 990, 690, 240}};
    ui::ComboBox ComboMem{*this, {720, 945, 2055}, {}};
};

}  // namespace orvelta::editor
