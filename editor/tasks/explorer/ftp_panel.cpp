#include "editor/tasks/explorer/ftp_panel.h"

#include "common/base/text_list.h"
#include "common/store/ftp_profile.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "editor/tasks/explorer/ftp_profile_dialog.h"

namespace orvelta::editor {

void FtpPanel::Choose(const ExplorerOperation& operation) {
    OperationPanel::Choose(operation);
    lblPaths.SetText(IsUpload() ? L"4. Select the file to be uploaded then write the Remote location:"
                                : L"4. Select the filename and folder then write the Remote location:");
    chaLocal.SetText(IsUpload() ? L" Upload " : L" Save as ");
    GoRefreshFTP();
}

void FtpPanel::Display(const ExplorerFields& fields) {
    txLocal.SetText(fields.source);
    txRemote.SetText(fields.target);
    ckProgress.SetChecked(fields.showProgress);
    ckBalloon.SetChecked(fields.balloon);
    ckAlert.SetChecked(fields.alert);
    ckWait.SetChecked(fields.wait);
    if (!GoRefreshFTP(fields.profile)) {
        ui::ShowInformation(kProfileDeletedMessage);
    }
}

ExplorerFields FtpPanel::Read() const {
    return {.source = txLocal.Text(),
            .target = txRemote.Text(),
            .showProgress = ckProgress.IsChecked(),
            .profile = cmbFTP.Text(),
            .balloon = ckBalloon.IsChecked(),
            .alert = ckAlert.IsChecked(),
            .wait = ckWait.IsChecked()};
}

bool FtpPanel::IsUpload() const {
    return std::wstring_view(Operation().name) == keyword::kFtpUpload;
}

void FtpPanel::ChooseLocalFile() {
    const ui::FileDialog dialog{.title = IsUpload() ? L"File to be uploaded" : L"Save as...",
                                .mustExist = false};
    if (const auto path = ui::ShowOpenDialog(FormHandle(), dialog)) {
        txLocal.SetText(*path);
    }
}

bool FtpPanel::GoRefreshFTP(const std::wstring& profile) {
    cmbFTP.SetEntries(ListFtpProfiles());
    const std::optional<size_t> index = FindListItem(cmbFTP.Entries(), profile);
    if (index) {
        cmbFTP.SelectIndex(index);
    }
    return index.has_value();
}

void FtpPanel::NewProfile() {
    GoRefreshFTP(ShowFtpProfileDialog(FormHandle(), {}));
}

void FtpPanel::EditProfile() {
    if (HasProfileOrOffersOne()) {
        GoRefreshFTP(
            ShowFtpProfileDialog(FormHandle(), ReadFtpProfile(cmbFTP.Text()).value_or(FtpProfile{})));
    }
}

void FtpPanel::DeleteProfile() {
    if (!HasProfileOrOffersOne() || !ui::AskYesNo(Concat(L"Delete ", cmbFTP.Text(), L" profile?"))) {
        return;
    }
    if (!DeleteFtpProfile(cmbFTP.Text())) {
        ui::ShowError(L"The profile could not be deleted: Windows refused to remove it from the registry.");
    }
    GoRefreshFTP();
}

bool FtpPanel::HasProfileOrOffersOne() {
    if (cmbFTP.SelectedIndex()) {
        return true;
    }
    ui::ShowInformation(L"You don't have any profile yet. Press Ok to create one.");
    NewProfile();
    return false;
}

}  // namespace orvelta::editor
