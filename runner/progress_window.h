#pragma once

#include <string>

#include "common/ui/buttons.h"
#include "common/ui/form.h"
#include "common/ui/progress_bar.h"
#include "common/ui/text_controls.h"
#include "runner/run_loop.h"

namespace orvelta::runner {

// Shows how far the run has come and lets the user end it. Closing only hides it.
class frmRunning : public ui::Form {
public:
    frmRunning(const std::wstring& macro, ui::Action onCancel, ui::Action onAbort);

    // Paints at once, since the item may go on to block without handling messages.
    void ShowProgress(const RunProgress& progress);

    // Asks first.
    void mAbort();

protected:
    void OnCloseRequest() override { Hide(); }

private:
    void Cancel();
    void FitTexts();

    std::wstring macroCaption_;
    // Whole, as the labels would show them with room enough.
    std::wstring statusText_;
    std::wstring itemText_ = L"Executing:";
    ui::Action onCancel_;
    ui::Action onAbort_;
    // Of the two labels as laid out, in twips.
    int statusHeight_ = 0;
    int itemHeight_ = 0;

    ui::Label Label1;
    ui::Label lblBalloon;
    ui::ProgressBar ProgressBar1;
    ui::Button chaAbort;
    ui::Button chaCancel;
    ui::Button chaClose;
    ui::Button chaHelp;
};

}  // namespace orvelta::runner
