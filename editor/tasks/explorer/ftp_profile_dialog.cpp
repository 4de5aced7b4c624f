#include "editor/tasks/explorer/ftp_profile_dialog.h"

#include <tuple>

#include "common/store/settings.h"
#include "common/ui/choice_lists.h"
#include "common/ui/message_box.h"
#include "editor/controls/places.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kAnonymousUser[] = L"Anonymous";
constexpr wchar_t kAnonymousPassword[] = L"guest@orvelta.example";

class frmFTPedit : public ui::SidePanelDialog {
public:
    frmFTPedit(HWND owner, const FtpProfile& profile)
        : SidePanelDialog(owner, L"FTP profiles", L"PICTURE_FTP", ui::HelpTopic::Ftp) {
        chaSave.MarkAsDefault();
        LoadProfile(profile);
        ckMask.SetChecked(ReadSettingFlag(Setting::Mask));
    }

    FtpProfile Read() const {
        return {txName.Text(), txHost.Text(), txPort.Text(),  txTime.Text(),
                txUser.Text(), txPass.Text(), cmbMode.Text(), ckAnonymous.IsChecked()};
    }

private:
    void LoadProfile(const FtpProfile& profile) {
        txName.SetText(profile.name);
        txHost.SetText(profile.host);
        txPort.SetText(profile.port);
        txTime.SetText(profile.time);
        txUser.SetText(profile.user);
        txPass.SetText(profile.password.value_or(L""));
        if (!cmbMode.Select(profile.mode)) {
            cmbMode.SetText(profile.mode);
        }
        ckAnonymous.SetChecked(profile.anonymous);
    }

    void SaveProfile() {
        const FtpProfile profile = Read();
        if (const Refusal refusal = CheckFtpProfile(profile)) {
            ui::ShowInformation(*refusal);
        } else if (WriteFtpProfile(profile)) {
            Close();
        } else {
            ui::ShowError(L"The profile could not be saved: Windows refused to store it in the registry.");
        }
    }

    void OnEnter() override { SaveProfile(); }

    void OnAnonymousChanged() {
        const bool anonymous = ckAnonymous.IsChecked();
        txUser.SetText(anonymous ? kAnonymousUser : L"");
        txUser.Enable(!anonymous);
        txPass.SetText(anonymous ? kAnonymousPassword : L"");
    }

    void OnMaskChanged() {
        txPass.SetMasked(ckMask.IsChecked());
        std::ignore = WriteSettingFlag(Setting::Mask, ckMask.IsChecked());
    }

    static void KeepDigits(ui::TextBox& box) { box.CorrectText(NumbersOnly(box.Text())); }

    ui::Label lblName{*this, L"Profile's name:", kInDialog.Label(135)};
    ui::TextBox txName{*this, kInDialog.Box(405)};

    ui::Label lblHost{*this, L"Address:", kInDialog.Label(990)};
    ui::TextBox txHost{*this, kInDialog.Box(1260)};

    ui::Label lblPort{*this, L"Port:", kInDialog.Item(1845, 0, 1200)};
    ui::TextBox txPort{*this, kInDialog.Item(2115, 0, 1200, ui::kBoxHeight), [this] { KeepDigits(txPort); }};
    ui::Label lblTime{*this, L"Timeout (sec):", kInDialog.Item(1845, 1500, 1410)};
    ui::TextBox txTime{*this, kInDialog.Item(2115, 1500, 1200, ui::kBoxHeight),
                       [this] { KeepDigits(txTime); }};
    ui::Label lblMode{*this, L"Transfer mode:", kInDialog.Item(1845, 3000, 1500)};
    ui::ComboBox cmbMode{*this,
                         kInDialog.Item(2115, 3000, 1350),
                         {keyword::kAuto, keyword::kText, keyword::kBinary},
                         {},
                         ui::ComboBox::Kind::AcceptsTyping};

    ui::Label lblUser{*this, L"Login:", kInDialog.Label(2700)};
    ui::TextBox txUser{*this, kInDialog.Item(2970, 0, 4350, ui::kBoxHeight)};
    ui::CheckBox ckAnonymous{*this, L"Anonymous", kInDialog.Item(3015, 4560, 1455),
                             [this] { OnAnonymousChanged(); }};

    ui::Label lblPass{*this, L"Password:", kInDialog.Label(3555)};
    ui::TextBox txPass{*this, kInDialog.Item(3825, 0, 4350, ui::kBoxHeight)};
    ui::CheckBox ckMask{*this, L"Mask", kInDialog.Item(3870, 4560, 1455), [this] { OnMaskChanged(); }};

    ui::Button chaSave{*this, L" Save ", FootButton(2), [this] { SaveProfile(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(1), [this] { Close(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(0), [this] { ShowHelpTopic(); }};
};

}  // namespace

Refusal CheckFtpProfile(const FtpProfile& profile) {
    if (profile.name.empty()) {
        return L"Please, write the profile's name!";
    }
    if (!IsUsableName(profile.name)) {
        return L"A profile's name can't contain \"\\\" or be longer than 255 characters. Please, choose another name!";
    }
    return RefuseUnstorablePassword(profile.password.value_or(L""));
}

std::wstring ShowFtpProfileDialog(HWND owner, const FtpProfile& profile) {
    frmFTPedit dialog(owner, profile);
    dialog.ShowModal();
    return dialog.Read().name;
}

}  // namespace orvelta::editor
