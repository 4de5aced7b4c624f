#include "runner/progress_window.h"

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
constexpr int kButtonTop = 1800;

constexpr ui::Bounds Row(int top, int height) {
    return {kMargin, top, kInnerWidth, height};
}

// The four buttons end at the right margin.
constexpr ui::Bounds ButtonAt(int index) {
    return {kMargin + kInnerWidth + kGap - (4 - index) * (ui::kButtonWidth + kGap), kButtonTop,
            ui::kButtonWidth, ui::kButtonHeight};
}

}  // namespace

frmRunning::frmRunning(const std::wstring& macro, ui::Action onCancel, ui::Action onAbort)
    : Form(nullptr, {.caption = Concat(MacroCaption(macro), L" - ", kProductName),
                     .width = kInnerWidth + 2 * kMargin,
                     .height = kButtonTop + ui::kButtonHeight + kMargin,
                     .frame = ui::kDialogFrame | WS_MINIMIZEBOX}),
      macroCaption_(MacroCaption(macro)),
      onCancel_(std::move(onCancel)),
      onAbort_(std::move(onAbort)),
      Label1(*this, macroCaption_ + L" is running! Please wait!", Row(kMargin, 420), ui::kBoldLabel),
      lblBalloon(*this, L"Executing:", Row(645, 615)),
      ProgressBar1(*this, Row(1335, 270)),
      chaAbort(*this, L" Abort ", ButtonAt(0), [this] { mAbort(); }),
      chaCancel(*this, L" Cancel ", ButtonAt(1), [this] { Cancel(); }),
      chaClose(*this, L" Close ", ButtonAt(2), [this] { Hide(); }),
      chaHelp(*this, L" Help ", ButtonAt(3), [this] { ShowHelpTopic(); }) {
    ui::SetFormIcon(Handle(), ui::kProgramIcon, false);
    SetHelpTopic(ui::HelpTopic::RunOptions);
    // Keys that the macro itself sends may land here, and this is the button that does no harm.
    chaClose.Focus();
}

void frmRunning::ShowProgress(const RunProgress& progress) {
    ProgressBar1.SetProgress(progress.number, progress.count);
    if (!progress.itemText.empty()) {
        lblBalloon.SetText(L"Executing: " + progress.itemText);
    }
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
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
    Label1.SetText(macroCaption_ + L" was canceled! Wait current item ends!");
}

}  // namespace orvelta::runner
