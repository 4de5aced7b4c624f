#include <map>

#include "editor/tasks/editor_list.h"
#include "editor/tasks/settings/setting_panels.h"
#include "editor/tasks/settings/wallpaper_panel.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmSettings : public FieldsEditor<SettingFields> {
public:
    explicit efrmSettings(const EditorRequest& request)
        : FieldsEditor(request, L"More settings", L"PICTURE_SETTINGS", ui::HelpTopic::MoreSettings) {
        OnSettingChosen();
    }

private:
    void Display(const SettingFields& fields) override {
        ComboOptions.SelectIndex(static_cast<size_t>(fields.kind));
        if (SettingPanel* panel = ChosenPanel()) {
            panel->Display(fields);
        }
    }

    SettingFields Read() const override {
        SettingFields fields{.kind = Chosen(), .hasDelay = DelayText() != kNoDelay};
        if (const SettingPanel* panel = ChosenPanel()) {
            panel->ReadInto(fields);
        }
        return fields;
    }

    bool KeepsDelayAfterAdd() const override { return Chosen() == SettingKind::Delay; }

    void OnEnter() override {
        if (picPassword.AsksToUnlock()) {
            picPassword.Unlock();
        } else {
            FieldsEditor::OnEnter();
        }
    }

    SettingKind Chosen() const { return static_cast<SettingKind>(ComboOptions.SelectedIndex().value_or(0)); }

    // Null for a setting without inputs of its own.
    SettingPanel* ChosenPanel() const {
        const auto found = panels_.find(Chosen());
        return found == panels_.end() ? nullptr : found->second;
    }

    void OnSettingChosen() {
        const SettingEntry& entry = SettingEntries()[static_cast<size_t>(Chosen())];
        SetHelpTopic(entry.help);
        picDelay.SetLabel(entry.delayLabel);
        picDelay.Show(Chosen() != SettingKind::None);
        if (Chosen() == SettingKind::CycleWallpapers && DelayText() == kNoDelay) {
            picDelay.ShowDelay(kDefaultCycleInterval);
        }
        SettingPanel* chosen = ChosenPanel();
        if (chosen) {
            chosen->OnChosen();
        }
        for (const auto& [kind, panel] : panels_) {
            panel->Show(panel == chosen);
        }
    }

    ui::Label lblSetting{*this, L"1. Select a Setting:", kInDialog.Label(135)};
    ui::ComboBox ComboOptions{*this, kInDialog.Item(405, 0, 2865), NamesOf(SettingEntries()),
                              [this] { OnSettingChosen(); }};
    DelayStep picDelay{*this, 2, 885};

    AlertPanel picAlert{*this};
    WallpaperPanel picWallpaper{*this};
    CyclePanel picCycle{*this};
    DrivePanel picDrive{*this};
    FreeRamPanel picFreeRam{*this};
    CapturePanel picCapture{*this};
    ShutdownPanel picShutdown{*this};
    PasswordPanel picPassword{*this};

    const std::map<SettingKind, SettingPanel*> panels_{
        {SettingKind::Alert, &picAlert},           {SettingKind::ChangeWallpaper, &picWallpaper},
        {SettingKind::CycleWallpapers, &picCycle}, {SettingKind::EjectDrive, &picDrive},
        {SettingKind::CloseDrive, &picDrive},      {SettingKind::FreeRam, &picFreeRam},
        {SettingKind::ScreenCapture, &picCapture}, {SettingKind::Shutdown, &picShutdown},
        {SettingKind::Password, &picPassword},
    };
};

}  // namespace

void ShowSettingsEditor(const EditorRequest& request) {
    efrmSettings(request).Run();
}

}  // namespace orvelta::editor
