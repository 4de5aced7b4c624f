#pragma once

#include <string>

#include "common/ui/number_box.h"
#include "common/ui/panels.h"

namespace orvelta::editor {

// A step's label with the boxes for hours, minutes and seconds under it.
class DelayBoxes : public ui::Panel {
public:
    static constexpr int kHeight = 600;

    // "4. Delay (hr:min:sec):"
    static std::wstring StepLabel(int step);

    DelayBoxes(ui::Window& parent, const ui::Bounds& bounds, const std::wstring& label, int lowestSecond = 0);

    void SetLabel(const std::wstring& label) { lblDelay.SetText(label); }

    // "HH:MM:SS"
    std::wstring DelayText() const;

    // Takes either stored form.
    void ShowDelay(const std::wstring& text);
    void ResetDelayFields();

private:
    ui::Label lblDelay;
    ui::NumberBox txH;
    ui::NumberBox txM;
    ui::NumberBox txS;
};

}  // namespace orvelta::editor
