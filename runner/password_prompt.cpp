#include "runner/password_prompt.h"

#include <tuple>

#include "common/store/stored_macro.h"
#include "common/ui/buttons.h"
#include "common/ui/form.h"
#include "common/ui/form_icon.h"
#include "common/ui/message_box.h"
#include "common/ui/panels.h"
#include "common/ui/start_up.h"
#include "common/ui/text_controls.h"

namespace orvelta::runner {
namespace {

constexpr wchar_t kKeyPicture[] = L"PICTURE_PASSWORD";

// The prompt's unseen companion.
class frmPassAssist : public ui::Form {
public:
    frmPassAssist() : Form(nullptr, {.caption = L"Password", .frame = ui::kNoFrame}) {}
};

// It has no owner, so it gets a task bar button and leaves the icon and the progress window usable.
class frmPass : public ui::Form {
public:
    frmPass(const std::wstring& macro, std::optional<std::wstring> expected)
        : Form(nullptr, {.caption = L"Enter your password",
                         .width = 4800,
                         .height = 1230,
                         .frame = WS_POPUP | WS_CAPTION,
                         .movable = false}),
          macro_(macro),
          expected_(std::move(expected)) {
        ui::SetFormIcon(Handle(), ui::kProgramIcon, false);
        chaOk.MarkAsDefault();
        ckMask.SetChecked(macro_.ReadFlag(MacroValue::Mask));
    }

    bool WasAccepted() const { return accepted_; }

protected:
    void OnEnter() override { Check(); }
    void OnEscape() override { Close(); }
    void OnCloseRequest() override {}

private:
    void Check() {
        accepted_ = expected_ == txInput.Text();
        if (accepted_) {
            Close();
            return;
        }
        ui::ShowInformation(L"Wrong password. Please, try again!");
        txInput.Clear();
        txInput.Focus();
    }

    // A macro that was deleted or renamed during its run would come back as a key that holds only this.
    void ApplyMask() {
        txInput.SetMasked(ckMask.IsChecked());
        if (macro_.Exists() || StoredMacro(macro_.Name(), Hive::Machine).Exists()) {
            std::ignore = macro_.WriteFlag(MacroValue::Mask, ckMask.IsChecked());
        }
    }

    StoredMacro macro_;
    std::optional<std::wstring> expected_;
    bool accepted_ = false;

    ui::Picture imgKey{*this, {180, 150, 480, 480}, kKeyPicture};
    ui::TextBox txInput{*this, {840, 210, 3780, ui::kBoxHeight}};
    ui::CheckBox ckMask{*this, L"Mask it", {840, 765, 1200, ui::kLineHeight}, [this] { ApplyMask(); }};
    ui::Button chaOk{*this, L" Ok ", {2340, 720, ui::kButtonWidth, ui::kButtonHeight}, [this] { Check(); }};
    ui::Button chaCancel{
        *this, L" Cancel ", {3525, 720, ui::kButtonWidth, ui::kButtonHeight}, [this] { Close(); }};
};

}  // namespace

bool ShowPasswordPrompt(const std::wstring& macro, const std::optional<std::wstring>& expected) {
    const frmPassAssist companion;
    frmPass prompt(macro, expected);
    prompt.ShowModal();
    return prompt.WasAccepted();
}

}  // namespace orvelta::runner
