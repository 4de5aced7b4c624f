#pragma once

#include <optional>
#include <string>

#include "common/ui/message_box.h"
#include "common/ui/side_panel_dialog.h"
#include "editor/controls/places.h"
#include "editor/dialogs/heading.h"

namespace orvelta::editor {

// What the two options dialogs share: check boxes under headings, and Ok, Cancel and Help.
class OptionsForm : public ui::SidePanelDialog {
public:
    // Shows the dialog modally. True for Ok.
    [[nodiscard]] bool Ask() {
        chaOk.MarkAsDefault();
        ShowModal();
        return accepted_;
    }

protected:
    using SidePanelDialog::SidePanelDialog;

    // The place of a check box: the heading's top edge, and its row under it.
    static constexpr ui::Bounds Option(int heading, int row, int level = 1) {
        const int indent = level * 270;
        return kInDialog.Item(heading + 450 + row * 390, indent, kWidth - indent);
    }

    // The reason why the options cannot be stored; the dialog then stays open.
    virtual std::optional<std::wstring> Refusal() const { return std::nullopt; }

    void OnEnter() override {
        if (const std::optional<std::wstring> refusal = Refusal()) {
            ui::ShowInformation(*refusal);
            return;
        }
        accepted_ = true;
        Close();
    }

private:
    bool accepted_ = false;

    ui::Button chaOk{*this, L" Ok ", FootButton(2), [this] { OnEnter(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(1), [this] { Close(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(0), [this] { ShowHelpTopic(); }};
};

}  // namespace orvelta::editor
