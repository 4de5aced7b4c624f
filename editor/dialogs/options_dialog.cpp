#include "editor/dialogs/options_dialog.h"

#include "editor/dialogs/options_form.h"

namespace orvelta::editor {
namespace {

class frmOptions : public OptionsForm {
public:
    frmOptions(HWND owner, const EditorOptions& options)
        : OptionsForm(owner, L"Options", L"PICTURE_OPTIONS", ui::HelpTopic::Options) {
        ckStart.SetChecked(options.trayAtLogon);
        ckContext.SetChecked(options.noEditVerb);
        ckGrid.SetChecked(options.gridLines);
        ckExplorer.SetChecked(options.plainSidePanel);
    }

    EditorOptions Read() const {
        return {.trayAtLogon = ckStart.IsChecked(),
                .noEditVerb = ckContext.IsChecked(),
                .gridLines = ckGrid.IsChecked(),
                .plainSidePanel = ckExplorer.IsChecked()};
    }

private:
    std::optional<std::wstring> Refusal() const override { return CheckEditorOptions(Read()); }

    static constexpr int kSystem = kTop;
    static constexpr int kVisual = 1665;

    Heading system_{*this, L"System", kSystem};
    ui::CheckBox ckStart{*this, L"Start Orvelta when Windows starts", Option(kSystem, 0)};
    ui::CheckBox ckContext{*this, L"Don't show explorer context menu", Option(kSystem, 1)};
    Heading visual_{*this, L"Visual", kVisual};
    ui::CheckBox ckGrid{*this, L"Show grid lines in main list", Option(kVisual, 0)};
    ui::CheckBox ckExplorer{*this, L"Non themed Explorer bar", Option(kVisual, 1)};
};

}  // namespace

std::optional<EditorOptions> ShowOptionsDialog(HWND owner) {
    frmOptions dialog(owner, LoadEditorOptions());
    if (!dialog.Ask()) {
        return std::nullopt;
    }
    const EditorOptions options = dialog.Read();
    StoreEditorOptions(options);
    return options;
}

}  // namespace orvelta::editor
