#include "editor/dialogs/run_options_dialog.h"

#include "editor/dialogs/options_form.h"
#include "editor/dialogs/run_options.h"

namespace orvelta::editor {
namespace {

class efrmOptions : public OptionsForm {
public:
    efrmOptions(HWND owner, const StoredMacro& macro)
        : OptionsForm(owner, L"Run options", L"PICTURE_RUN_OPTIONS", ui::HelpTopic::RunOptions),
          macro_(macro) {
        const RunOptions options = LoadRunOptions(macro);
        ckStart.SetChecked(options.atLogon);
        ckCM.SetChecked(options.askFirst);
        ckTray.SetChecked(options.icon);
        ckInfo.SetChecked(options.balloons);
        ckRun.SetChecked(options.progressWindow);
        ckMsg.SetChecked(options.notifyWhenDone);
        ckRunType.SetChecked(options.lessResources);
        FollowIconBox();
    }

    RunOptions Read() const {
        return {.atLogon = ckStart.IsChecked(),
                .askFirst = ckCM.IsChecked(),
                .icon = ckTray.IsChecked(),
                .balloons = ckInfo.IsChecked(),
                .progressWindow = ckRun.IsChecked(),
                .notifyWhenDone = ckMsg.IsChecked(),
                .lessResources = ckRunType.IsChecked()};
    }

private:
    std::optional<std::wstring> Refusal() const override { return CheckRunOptions(macro_, Read()); }

    void FollowIconBox() {
        ckInfo.Enable(ckTray.IsChecked());
        if (!ckTray.IsChecked()) {
            ckInfo.SetChecked(false);
        }
    }

    const StoredMacro& macro_;

    static constexpr int kOptions = kTop;
    static constexpr int kPerformance = 3225;

    Heading options_{*this, L"Run Options", kOptions};
    ui::CheckBox ckStart{*this, L"Run this macro when Windows starts", Option(kOptions, 0)};
    ui::CheckBox ckCM{*this, L"Ask before run", Option(kOptions, 1)};
    ui::CheckBox ckTray{*this, L"Show icon in notification area", Option(kOptions, 2),
                        [this] { FollowIconBox(); }};
    ui::CheckBox ckInfo{*this, L"Show balloon tip", Option(kOptions, 3, 2)};
    ui::CheckBox ckRun{*this, L"Show progress window", Option(kOptions, 4)};
    ui::CheckBox ckMsg{*this, L"Notify when done", Option(kOptions, 5)};
    Heading performance_{*this, L"Run Performance", kPerformance};
    ui::CheckBox ckRunType{*this, L"Use less resources", Option(kPerformance, 0)};
};

}  // namespace

void ShowRunOptionsDialog(HWND owner, MacroHost& host) {
    const StoredMacro macro(host.MacroName());
    efrmOptions dialog(owner, macro);
    if (dialog.Ask()) {
        StoreRunOptions(macro, host.MacroPath(), dialog.Read());
        host.GoSaveMacroLocal();
    }
}

}  // namespace orvelta::editor
