#pragma once

#include <string>

#include "common/ui/buttons.h"
#include "common/ui/form.h"
#include "common/ui/panels.h"
#include "common/ui/text_controls.h"

namespace orvelta::ui {

inline constexpr PanelStyle kSidePanelStyle{.background = RGB(214, 227, 252), .frame = RGB(127, 157, 185)};
inline constexpr LabelStyle kHintStyle{.color = RGB(128, 128, 128)};

// The shape of most dialogs: a picture and a hint at the left, the content beside them, and a row of buttons
// under a line.
class SidePanelDialog : public Form {
public:
    static constexpr wchar_t kHelpHint[] = L"Press F1 key or Help button for help context.";

    // Where the content may go.
    static constexpr int kLeft = 2760;
    static constexpr int kTop = 135;
    static constexpr int kWidth = 6015;
    static constexpr int kBottom = 4785;

    // The place of a button at the foot, counted from the right end of the row.
    static constexpr Bounds FootButton(int fromRight) {
        return {7680 - fromRight * 1200, kFootTop, kButtonWidth, kButtonHeight};
    }
    static constexpr int kFootTop = 5100;

protected:
    // `picture` names an icon resource of this program.
    SidePanelDialog(HWND owner, const std::wstring& caption, const wchar_t* picture, HelpTopic help,
                    const std::wstring& hint = kHelpHint);

    // The hint ends near the foot of the side panel, however many lines it takes.
    void SetHint(const std::wstring& hint);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PutFootButtonsLast();

    Panel Picture1{*this, {135, 135, 2400, 4650}, kSidePanelStyle};
    Picture picture_;
    Label lblHint{Picture1, {}, {}, kHintStyle};
    Separator separator_{*this, 120, 4935, 8695};
};

}  // namespace orvelta::ui
