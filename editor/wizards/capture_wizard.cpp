#include "common/ui/choice_lists.h"
#include "common/ui/file_dialogs.h"
#include "editor/controls/delay_boxes.h"
#include "editor/controls/program_files.h"
#include "editor/wizards/wizard.h"
#include "editor/wizards/wizard_choices.h"
#include "editor/wizards/wizards.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kOverview[] =
    L"This Wizard will guide you to configure a macro to take screenshot(s) of the enire screen or just an "
    L"active window.\n\n"
    L"You can take several screenshots without worry to save them. The macro will take the screenshot, save "
    L"the file and, if you select Make Unique, the macro will save each screenshot, making an unique file "
    L"name.";

class frmScreenWizard : public ChoicesWizard<CaptureChoices> {
public:
    frmScreenWizard(HWND owner, MacroHost& host)
        : ChoicesWizard(owner, host,
                        {L"Wizard - Screen Capture", L"PICTURE_CAPTURE_WIZARD",
                         ui::HelpTopic::ScreenCaptureWizard, kOverview}) {}

private:
    CaptureChoices Read() const override {
        return {.capture = {txPrint.Text(), ComboPrint.Text(), optOv.IsSelected(), txJPG.Value()},
                .delay = picDelay.DelayText(),
                .opensImage = ckOpen.IsChecked(),
                .application = txApp.Text()};
    }

    void ChooseImage() {
        if (const auto path = ui::ShowOpenDialog(Handle(), {.title = L"Save Screen/Window capture as...",
                                                            .filter = kCaptureFilter,
                                                            .defaultExtension = L".jpg",
                                                            .mustExist = false})) {
            txPrint.SetText(*path);
        }
    }

    void OnImageChanged() {
        txJPG.OnPathChanged(txPrint.Text());
        UpdateNext();
    }

    void ChooseApplication() {
        const std::wstring filter = Concat(kExecutablesFilter, L'|', ui::kAllFilesFilter);
        if (const auto path = ui::ShowOpenDialog(Handle(), {.title = L"Open a File", .filter = filter})) {
            txApp.SetText(*path);
        }
    }

    void OnOpenImageChanged() {
        if (ckOpen.IsChecked()) {
            txApp.Clear();
        }
    }

    void OnApplicationChanged() {
        if (!txApp.IsEmpty()) {
            ckOpen.SetChecked(false);
        }
    }

    Page capturePage_{*this, L"Step 2: Configure the screen capture", {.isComplete = [this] {
                          return !txPrint.IsEmpty();
                      }}};
    DelayBoxes picDelay{capturePage_, kInPanel.Area(kBelowHeading, 795),
                        L"1. Delay (hr:min:sec - useful to give you time to arrange the screen to capture):"};

    ui::Label lblPrint{capturePage_, L"2. Choose a name and where should the new image be saved:",
                       kInPanel.Label(1410)};
    ui::Button chaSaveAs{capturePage_, L" Save as ", kInPanel.Button(1665), [this] { ChooseImage(); }};
    ui::TextBox txPrint{capturePage_, kInPanel.BoxBeside(1665), [this] { OnImageChanged(); }};

    ui::Label lblOverwrite{
        capturePage_, L"3. Make Unique (always create a new one) or Overwrite (always replace the file):",
        kInPanel.Label(2160, 2)};
    ui::OptionButton optUnique{capturePage_, keyword::kMakeUnique, kInPanel.Item(2610, 0, 1440)};
    ui::OptionButton optOv{optUnique, L"Overwrite", kInPanel.Item(2610, 1545, 1440)};

    ui::Label lblCommand{capturePage_, L"4. Command (save all Screen or just a Window):",
                         kInPanel.Label(2985)};
    ui::ComboBox ComboPrint{capturePage_, kInPanel.Item(3240, 0, 2055), {keyword::kScreen, keyword::kWindow}};

    ui::Label lblQuality{capturePage_, L"5. JPG quality:", kInPanel.Label(3690)};
    QualityBox txJPG{capturePage_, 0, 3945};
    ui::Label lblCaptureNext{capturePage_, L"6. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page optionsPage_{*this, L"Step 3: Options"};
    ui::Label lblOpen{optionsPage_, L"1. Check to open the captured image file with the default application:",
                      kInPanel.Label(kBelowHeading)};
    ui::CheckBox ckOpen{optionsPage_, L"Open image file after capture", kInPanel.Label(kBelowFirstLine),
                        [this] { OnOpenImageChanged(); }};

    ui::Label lblApp{optionsPage_, L"2. Or just open another application (if you need):",
                     kInPanel.Label(1260)};
    ui::Button chaOpen{optionsPage_, L" Open ", kInPanel.Button(1530), [this] { ChooseApplication(); }};
    ui::TextBox txApp{optionsPage_, kInPanel.BoxBeside(1530), [this] { OnApplicationChanged(); }};
    ui::Label lblOptionsNext{optionsPage_, L"3. Press Finish to continue.", kInPanel.Label(2160)};
};

}  // namespace

void StartScreenWizard(HWND owner, MacroHost& host) {
    frmScreenWizard(owner, host).Run();
}

}  // namespace orvelta::editor
