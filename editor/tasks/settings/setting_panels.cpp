#include "editor/tasks/settings/setting_panels.h"

#include "common/system/machine.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {

void AlertPanel::Display(const SettingFields& fields) {
    ComboAlert.SelectOrAdd(fields.alert.command);
    txSkip.SetText(fields.alert.text);
}

void AlertPanel::ReadInto(SettingFields& fields) const {
    fields.alert = {ComboAlert.Text(), txSkip.Text()};
}

void CyclePanel::Display(const SettingFields& fields) {
    txCW.SetText(fields.cycle.folder);
    (fields.cycle.stretch ? optStretch : optAuto).Select();
    ckRandom.SetChecked(fields.cycle.random);
    ckBalloon.SetChecked(fields.cycle.balloon);
    ckAtStart.SetChecked(fields.cycle.changeAtStart);
}

void CyclePanel::ReadInto(SettingFields& fields) const {
    fields.cycle = {txCW.Text(), optStretch.IsSelected(), ckRandom.IsChecked(), ckBalloon.IsChecked(),
                    ckAtStart.IsChecked()};
}

// A drive that is not there at present is shown and kept.
void DrivePanel::Display(const SettingFields& fields) {
    EDriveListBox.SelectOrAdd(fields.drive);
}

void DrivePanel::OnChosen() {
    if (EDriveListBox.Entries().empty()) {
        EDriveListBox.SetEntries(ListCdDrives());
    }
}

void CapturePanel::Display(const SettingFields& fields) {
    txJPG.SetValue(fields.capture.quality);
    txPrint.SetText(fields.capture.path);
    ComboPrint.Select(fields.capture.command);
    (fields.capture.overwrite ? optOverwrite : optUnique).Select();
}

void CapturePanel::ReadInto(SettingFields& fields) const {
    fields.capture = {txPrint.Text(), ComboPrint.Text(), optOverwrite.IsSelected(), txJPG.Value()};
}

void CapturePanel::ChoosePath() {
    const ui::FileDialog dialog{.title = L"Save screen or window capture as...",
                                .filter = kCaptureFilter,
                                .defaultExtension = L".jpg"};
    if (const auto path = ui::ShowSaveDialog(FormHandle(), dialog)) {
        txPrint.SetText(*path);
    }
}

PasswordPanel::PasswordPanel(ui::Window& editor) : SettingPanel(editor) {
    txConfirm.SetMasked(true);
    txPass.SetMasked(true);
    SetLocked(false);
}

void PasswordPanel::Display(const SettingFields& fields) {
    storedPassword_ = fields.password;
    SetLocked(true);
    txConfirm.Focus();
}

void PasswordPanel::Unlock() {
    if (storedPassword_ != txConfirm.Text()) {
        ui::ShowInformation(L"Wrong password!");
        return;
    }
    txPass.SetText(txConfirm.Text());
    SetLocked(false);
    txPass.Focus();
    txPass.SelectAll();
}

void PasswordPanel::SetLocked(bool locked) {
    picUnlock.Show(locked);
    lblPass.Show(!locked);
    txPass.Show(!locked);
    txPass.Enable(!locked);
}

}  // namespace orvelta::editor
