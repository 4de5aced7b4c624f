#include "editor/wizards/common_pages.h"

#include <utility>

namespace orvelta::editor {

FirstPage::FirstPage(ui::Window& wizard, const std::wstring& overview, ui::Action onNewMacro)
    : Panel(wizard, kPageBounds),
      lblOverview(*this, overview, kInPanel.Label(kBelowHeading, 7)),
      chaNew(*this, L" New macro ", kInPanel.Item(2955, 0, 1290, ui::kButtonHeight), std::move(onNewMacro)) {}

FinishPage::FinishPage(ui::Window& wizard, const std::wstring& invitation)
    : Panel(wizard, kPageBounds), lblFinish(*this, invitation, kInPanel.Label(2460)) {
    for (int line = 0; line < 5; ++line) {
        summary_.emplace_back(*this, L"", kInPanel.Label(kBelowHeading + line * 270),
                              ui::LabelStyle{.layout = SS_PATHELLIPSIS});
    }
    Hide();
}

void FinishPage::ShowSummary(const TextList& lines) {
    for (size_t line = 0; line < summary_.size(); ++line) {
        summary_[line].SetText(line < lines.size() ? lines[line] : L"");
    }
}

}  // namespace orvelta::editor
