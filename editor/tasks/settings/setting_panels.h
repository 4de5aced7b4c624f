#pragma once

#include "common/ui/choice_lists.h"
#include "editor/controls/memory_levels.h"
#include "editor/controls/places.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/settings/setting_fields.h"

// The inputs of the settings. A panel keeps them while another is shown.
namespace orvelta::editor {

class SettingPanel : public ui::Panel {
public:
    // Each takes and gives only the fields of its own setting.
    virtual void Display(const SettingFields& fields) = 0;
    virtual void ReadInto(SettingFields& fields) const = 0;

    virtual void OnChosen() {}

protected:
    explicit SettingPanel(ui::Window& editor) : Panel(editor, kChoicePanelPlace) {}
};

class AlertPanel : public SettingPanel {
public:
    explicit AlertPanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override;

private:
    ui::Label lblCommand{
        *this,
        L"3. Select a Command (so you will be prompted to skip the next item or the whole macro or "
        L"just trigger a reminder):",
        kInPanel.Label(0, 2)};
    ui::ComboBox ComboAlert{
        *this, kInPanel.Item(480, 0, 2055), {keyword::kSkipAll, keyword::kSkipItem, keyword::kReminder}};
    ui::Label lblText{*this, L"4. Write your Custom text that will be shown in the Alert:",
                      kInPanel.Label(1005)};
    ui::TextBox txSkip{*this, kInPanel.Area(1275, 1890), {}, ui::TextBox::Kind::MultiLine};
};

class CyclePanel : public SettingPanel {
public:
    explicit CyclePanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override;

private:
    ui::Label lblFolder{*this, L"3. Select a folder with the images to use as wallpaper:", kInPanel.Label(0)};
    ui::Button chaFolder{*this, L" Folder ", kInPanel.Button(270),
                         [this] { FillWithFolder(txCW, L"Folder with images..."); }};
    ui::TextBox txCW{*this, kInPanel.BoxBeside(270)};
    ui::Label lblPosition{*this, L"4. Window position:", kInPanel.Label(735)};
    ui::OptionButton optAuto{*this, keyword::kAuto, kInPanel.Item(990, 0, 1005)};
    ui::OptionButton optStretch{optAuto, keyword::kStretch, kInPanel.Item(990, 1095, 1200)};
    ui::Label lblOrder{*this, L"5. Order of cycle:", kInPanel.Label(1365)};
    ui::CheckBox ckRandom{*this, L" Random", kInPanel.Item(1620, 0, 1200)};
    ui::Label lblBalloon{*this, L"6. On cycle:", kInPanel.Label(1995)};
    ui::CheckBox ckBalloon{*this, L"Show balloon tip", kInPanel.Item(2250, 0, 1800)};
    ui::Label lblWait{*this, L"7. Wait (cycle start option):", kInPanel.Label(2625)};
    ui::CheckBox ckAtStart{*this, L"No, change at start", kInPanel.Item(2880, 0, 2100)};
};

class DrivePanel : public SettingPanel {
public:
    explicit DrivePanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override { fields.drive = EDriveListBox.Text(); }

    // Lists this computer's CD drives, as "D:", the first time they are needed.
    void OnChosen() override;

private:
    ui::Label lblDrive{*this, L"3. Select a drive letter:", kInPanel.Label(0)};
    ui::ComboBox EDriveListBox{*this, kInPanel.Item(270, 0, 1200), {}};
};

class FreeRamPanel : public SettingPanel {
public:
    explicit FreeRamPanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override { picMemory.ShowLevel(fields.memoryLevel); }
    void ReadInto(SettingFields& fields) const override { fields.memoryLevel = picMemory.Level(); }
    void OnChosen() override { picMemory.Reset(); }

private:
    ui::Label lblMemory{*this, L"3. Read the best option for your system and select a target:",
                        kInPanel.Label(0)};
    MemoryPanel picMemory{*this, 0, 375, MemoryPanel::None::Omitted};
};

class CapturePanel : public SettingPanel {
public:
    explicit CapturePanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override;

private:
    void ChoosePath();

    ui::Label lblPath{*this, L"3. Choose a name and where should the new image be saved:", kInPanel.Label(0)};
    ui::Button chaSaveAs{*this, L" Save as ", kInPanel.Button(270), [this] { ChoosePath(); }};
    ui::TextBox txPrint{*this, kInPanel.BoxBeside(270), [this] { txJPG.OnPathChanged(txPrint.Text()); }};
    ui::Label lblOptions{*this, L"4. Save options:", kInPanel.Label(795)};
    ui::OptionButton optUnique{*this, keyword::kMakeUnique, kInPanel.Item(1065, 0, 1500)};
    ui::OptionButton optOverwrite{optUnique, L"Overwrite", kInPanel.Item(1065, 1590, 1500)};
    ui::Label lblCommand{*this, L"5. Command (all screen or just a window):", kInPanel.Label(1500)};
    ui::ComboBox ComboPrint{*this, kInPanel.Item(1770, 0, 2055), {keyword::kScreen, keyword::kWindow}};
    ui::Label lblQuality{*this, L"6. JPG quality:", kInPanel.Label(2280)};
    QualityBox txJPG{*this, 0, 2550};
};

class ShutdownPanel : public SettingPanel {
public:
    explicit ShutdownPanel(ui::Window& editor) : SettingPanel(editor) {}
    void Display(const SettingFields& fields) override { comboShut.Select(fields.shutdown); }
    void ReadInto(SettingFields& fields) const override { fields.shutdown = comboShut.Text(); }

private:
    ui::Label lblCommand{*this, L"3. Select a Command (the way Windows will be exited):", kInPanel.Label(0)};
    ui::ComboBox comboShut{*this, kInPanel.Item(270, 0, 2055), {keyword::kDefault, keyword::kForce}};
};

// A stored password stays out of every control until the user has typed it.
class PasswordPanel : public SettingPanel {
public:
    explicit PasswordPanel(ui::Window& editor);
    void Display(const SettingFields& fields) override;
    void ReadInto(SettingFields& fields) const override { fields.password = txPass.Text(); }

    bool AsksToUnlock() const { return IsShown() && picUnlock.IsShown(); }
    void Unlock();

private:
    void SetLocked(bool locked);

    std::optional<std::wstring> storedPassword_;

    ui::Panel picUnlock{*this, kInPanel.Area(0, 600)};
    ui::Label lblUnlock{picUnlock, L"3. To edit, write your password and press Unlock button:",
                        kInPanel.Label(0)};
    ui::TextBox txConfirm{picUnlock, kInPanel.Item(270, 0, 3000, ui::kBoxHeight)};
    ui::Button chaUnlock{picUnlock, L" Unlock ",
                         kInPanel.Item(270, 3105, ui::kButtonWidth, ui::kButtonHeight), [this] { Unlock(); }};

    ui::Label lblPass{*this, L"3. Write the password:", kInPanel.Label(0)};
    ui::TextBox txPass{*this, kInPanel.Item(270, 0, 3000, ui::kBoxHeight)};
};

}  // namespace orvelta::editor
