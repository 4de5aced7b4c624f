#include "runner/progress_window.h"

#include <algorithm>

#include "common/base/text.h"
#include "common/store/pointer_file.h"
#include "common/ui/form_icon.h"
#include "common/ui/message_box.h"
#include "common/ui/start_up.h"

namespace orvelta::runner {
namespace {

constexpr int kMargin = 180;
constexpr int kGap = 90;
constexpr int kInnerWidth = 5640;

// Design heights; a label grows past its own when its text needs more lines.
constexpr int kStatusHeight = 420;
constexpr int kItemHeight = 615;
constexpr int kBarHeight = 270;

// From the bottom of one row to the top of the next.
constexpr int kStatusGap = 45;
constexpr int kItemGap = 75;
constexpr int kBarGap = 195;

// All but the two labels, from the top of the client area to its bottom.
constexpr int kFixedHeight =
    kMargin + kStatusGap + kItemGap + kBarHeight + kBarGap + ui::kButtonHeight + kMargin;

// Macro names and paths may have no blank to break a line at.
constexpr ui::LabelStyle kStatusStyle{.font = {.bold = true}, .layout = SS_LEFT | SS_EDITCONTROL};
constexpr ui::LabelStyle kItemStyle{.layout = SS_LEFT | SS_EDITCONTROL};

constexpr ui::Bounds Row(int top, int height) {
    return {kMargin, top, kInnerWidth, height};
}

// The four buttons end at the right margin.
constexpr ui::Bounds ButtonAt(int index, int top) {
    return {kMargin + kInnerWidth + kGap - (4 - index) * (ui::kButtonWidth + kGap), top, ui::kButtonWidth,
            ui::kButtonHeight};
}

}  // namespace

frmRunning::frmRunning(const std::wstring& macro, ui::Action onCancel, ui::Action onAbort)
    : Form(nullptr,
           {.caption = Concat(MacroCaption(macro), L" - ", kProductName), .frame = ui::kDialogFrame}),
      macroCaption_(MacroCaption(macro)),
      statusText_(macroCaption_ + L" is running! Please wait!"),
      onCancel_(std::move(onCancel)),
      onAbort_(std::move(onAbort)),
      Label1(*this, statusText_, Row(0, kStatusHeight), kStatusStyle),
      lblBalloon(*this, itemText_, Row(0, kItemHeight), kItemStyle),
      ProgressBar1(*this, Row(0, kBarHeight)),
      chaAbort(*this, L" Abort ", ButtonAt(0, 0), [this] { mAbort(); }),
      chaCancel(*this, L" Cancel ", ButtonAt(1, 0), [this] { Cancel(); }),
      chaClose(*this, L" Close ", ButtonAt(2, 0), [this] { Hide(); }),
      chaHelp(*this, L" Help ", ButtonAt(3, 0), [this] { ShowHelpTopic(); }) {
    FitTexts();
    ui::SetFormIcon(Handle(), ui::kProgramIcon, false);
    SetHelpTopic(ui::HelpTopic::RunOptions);
    // Keys that the macro itself sends may land here, and this is the button that does no harm.
    chaClose.Focus();
}

void frmRunning::ShowProgress(const RunProgress& progress) {
    ProgressBar1.SetProgress(progress.number, progress.count);
    if (!progress.itemText.empty()) {
        itemText_ = L"Executing: " + progress.itemText;
        FitTexts();
    }
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A long macro name or path takes more lines. The window grows with the labels and never shrinks back during
// the run, so that the buttons do not jump from one item to the next; but it stays within the work area, and
// a text that would take it further is cut short.
void frmRunning::FitTexts() {
    const int room = LargestClientHeight() - kFixedHeight;
    const int statusHeight =
        std::min(std::max({kStatusHeight, statusHeight_, Label1.HeightFor(statusText_, kInnerWidth)}),
                 room - kItemHeight);
    const int itemHeight =
        std::min(std::max({kItemHeight, itemHeight_, lblBalloon.HeightFor(itemText_, kInnerWidth)}),
                 room - statusHeight);
    Label1.SetTextWithin(statusText_, kInnerWidth, statusHeight);
    lblBalloon.SetTextWithin(itemText_, kInnerWidth, itemHeight);
    if (statusHeight == statusHeight_ && itemHeight == itemHeight_) {
        return;
    }
    statusHeight_ = statusHeight;
    itemHeight_ = itemHeight;

    int top = kMargin;
    Label1.Move(Row(top, statusHeight_));
    top += statusHeight_ + kStatusGap;
    lblBalloon.Move(Row(top, itemHeight_));
    top += itemHeight_ + kItemGap;
    ProgressBar1.Move(Row(top, kBarHeight));
    top += kBarHeight + kBarGap;
    for (int index = 0; ui::Button * button : {&chaAbort, &chaCancel, &chaClose, &chaHelp}) {
        button->Move(ButtonAt(index++, top));
    }
    SetClientSize(kInnerWidth + 2 * kMargin, top + ui::kButtonHeight + kMargin);
    // Moving a control takes its old picture along, on which a label without a background of its own would
    // draw its text again.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void frmRunning::mAbort() {
    const std::wstring question =
        Concat(L"Abort current macro?", kLineBreak, L"Be careful! This procedure can demage files!",
               kLineBreak, L"Do it just if you are sure about it!");
    if (ui::ShowCenteredBox(question, MB_YESNO | MB_ICONERROR) == IDYES) {
        onAbort_();
    }
}

void frmRunning::Cancel() {
    onCancel_();
    statusText_ = macroCaption_ + L" was canceled! Wait current item ends!";
    FitTexts();
}

}  // namespace orvelta::runner
