#include "editor/dialogs/tip_dialog.h"

#include <tuple>

#include "common/store/keywords.h"
#include "common/store/settings.h"
#include "common/ui/side_panel_dialog.h"
#include "editor/dialogs/tips.h"

namespace orvelta::editor {
namespace {

constexpr ui::PanelStyle kPaperStyle{.background = RGB(255, 255, 255), .frame = ui::kSidePanelStyle.frame};
constexpr ui::LabelStyle kHeadingStyle{.font = {.points = 12, .bold = true}, .color = RGB(29, 79, 156)};
constexpr ui::LabelStyle kTipStyle{.font = {.points = 11.25}, .color = RGB(0, 0, 0)};

class frmTip : public ui::Form {
public:
    frmTip(HWND owner, int number)
        : Form(owner, {.caption = L"Tip of the day...", .width = 7200, .height = 3450, .movable = false}) {
        ckShow.SetChecked(ReadSetting(Setting::Tip) != keyword::kNo);
        loaded_ = true;
        ShowTip(number);
        chaNext.Focus();
    }

private:
    void ShowTip(int number) {
        number_ = number;
        lblTip.SetText(TipText(number));
    }

    void StoreChoice() const {
        if (loaded_) {
            std::ignore = WriteSetting(Setting::Tip, ckShow.IsChecked() ? keyword::kYes : keyword::kNo);
        }
    }

    int number_ = 1;
    bool loaded_ = false;

    // The two panels share one line of their frames.
    ui::Panel side_{*this, {135, 135, 1335, 2700}, ui::kSidePanelStyle};
    ui::Picture picture_{side_, {240, 240, 870, 870}, L"PICTURE_TIP"};
    ui::Panel paper_{*this, {1455, 135, 5610, 2700}, kPaperStyle};
    ui::Label lblHeading{paper_, L"Did you know...", {270, 255, 5070, 330}, kHeadingStyle};
    ui::Label lblTip{paper_, {}, {270, 765, 5070, 1800}, kTipStyle};
    ui::CheckBox ckShow{
        *this, L" Show tips on startup", {135, 3030, 3000, ui::kLineHeight}, [this] { StoreChoice(); }};
    ui::Button chaBack{*this, L" Back ", {4770, 2985, ui::kButtonWidth, ui::kButtonHeight}, [this] {
                           ShowTip(TipBefore(number_));
                       }};
    ui::Button chaNext{*this, L" Next ", {5970, 2985, ui::kButtonWidth, ui::kButtonHeight}, [this] {
                           ShowTip(TipAfter(number_));
                       }};
};

}  // namespace

// Browsing does not count: each opening moves on by one tip.
void ShowTipDialog(HWND owner) {
    const int number = TipAfter(ToInt(ReadSetting(Setting::TipNum)));
    std::ignore = WriteSetting(Setting::TipNum, std::to_wstring(number));
    frmTip(owner, number).ShowModal();
}

}  // namespace orvelta::editor
