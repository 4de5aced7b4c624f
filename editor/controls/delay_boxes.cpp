#include "editor/controls/delay_boxes.h"

#include "common/base/delay_text.h"
#include "common/base/text.h"

namespace orvelta::editor {
namespace {

ui::Bounds BoxPlace(const ui::Bounds& panel, int position) {
    return {position * 720, panel.height - ui::kBoxHeight, 375, ui::kBoxHeight};
}

}  // namespace

std::wstring DelayBoxes::StepLabel(int step) {
    return std::to_wstring(step) + L". Delay (hr:min:sec):";
}

DelayBoxes::DelayBoxes(ui::Window& parent, const ui::Bounds& bounds, const std::wstring& label,
                       int lowestSecond)
    : Panel(parent, bounds),
      lblDelay(*this, label, {0, 0, bounds.width, bounds.height - ui::kBoxHeight - 30}),
      txH(*this, BoxPlace(bounds, 0), {0, 23}, 0),
      txM(*this, BoxPlace(bounds, 1), {0, 59}, 0),
      txS(*this, BoxPlace(bounds, 2), {lowestSecond, 59}, 0) {}

std::wstring DelayBoxes::DelayText() const {
    return FormatDelay(txH.Text(), txM.Text(), txS.Text());
}

void DelayBoxes::ShowDelay(const std::wstring& text) {
    const TextList parts = Split(FormatDelay(ParseDelay(text)), L":");
    txH.SetText(parts[0]);
    txM.SetText(parts[1]);
    txS.SetText(parts[2]);
}

void DelayBoxes::ResetDelayFields() {
    ShowDelay(kNoDelay);
}

}  // namespace orvelta::editor
