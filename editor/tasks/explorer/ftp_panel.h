#pragma once

#include "common/ui/choice_lists.h"
#include "editor/controls/places.h"
#include "editor/tasks/explorer/operation_panel.h"

namespace orvelta::editor {

// A transfer's inputs, and the upkeep of the FTP profiles.
class FtpPanel : public OperationPanel {
public:
    explicit FtpPanel(ui::Window& editor) : OperationPanel(editor) {}

    void Choose(const ExplorerOperation& operation) override;
    void Display(const ExplorerFields& fields) override;
    ExplorerFields Read() const override;
    void ClearInputs() override {}

private:
    bool IsUpload() const;
    void ChooseLocalFile();

    // Lists the profiles again and chooses the named one. False when there is none such; the first is chosen.
    bool GoRefreshFTP(const std::wstring& profile = {});
    void NewProfile();
    void EditProfile();
    void DeleteProfile();
    bool HasProfileOrOffersOne();

    ui::Label lblProfile{*this, L"3. Select a FTP profile:", kInPanel.Label(0)};
    ui::ComboBox cmbFTP{*this, kInPanel.Item(285, 0, 2865), {}};
    ui::Button chaNew{*this, L" New ", kInPanel.Item(270, 2970, 945, ui::kButtonHeight),
                      [this] { NewProfile(); }};
    ui::Button chaEdit{*this, L" Edit ", kInPanel.Item(270, 4020, 945, ui::kButtonHeight),
                       [this] { EditProfile(); }};
    ui::Button chaDelete{*this, L" Delete ", kInPanel.Item(270, 5070, 945, ui::kButtonHeight),
                         [this] { DeleteProfile(); }};

    ui::Label lblPaths{*this, {}, kInPanel.Label(825)};
    ui::Button chaLocal{*this, {}, kInPanel.Button(1095), [this] { ChooseLocalFile(); }};
    ui::TextBox txLocal{*this, kInPanel.BoxBeside(1095)};
    ui::Label lblRemote{*this, L"Remote:", kInPanel.Item(1605, 0, 1095), {.layout = SS_RIGHT}};
    ui::TextBox txRemote{*this, kInPanel.BoxBeside(1545)};

    ui::Label lblOptions{*this, L"5. Options:", kInPanel.Label(2100)};
    ui::CheckBox ckProgress{*this, L"Progress", kInPanel.Item(2385, 0, 1200)};
    ui::CheckBox ckBalloon{*this, L"Balloon", kInPanel.Item(2385, 1290, 1110)};
    ui::CheckBox ckAlert{*this, L"Alert", kInPanel.Item(2385, 2490, 900)};
    ui::CheckBox ckWait{*this, L"Wait", kInPanel.Item(2385, 3480, 900)};
};

}  // namespace orvelta::editor
