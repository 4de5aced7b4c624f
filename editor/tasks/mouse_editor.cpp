#include "common/ui/timer.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/mouse_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

using namespace std::chrono_literals;

constexpr ui::Bounds kPanelPlace = kInDialog.Area(1890, 2895);

class efrmMouse : public FieldsEditor<MouseFields> {
public:
    explicit efrmMouse(const EditorRequest& request)
        : FieldsEditor(request, L"Mouse action", L"PICTURE_MOUSE", ui::HelpTopic::MouseAction),
          hotKey_(request.hotKey) {
        hotKey_.SetListener([this] { OnHotKey(); });
        ShowMode();
    }

    ~efrmMouse() override { hotKey_.SetListener({}); }

private:
    void Display(const MouseFields& fields) override {
        (fields.manual ? optManual : optAuto).Select();
        optClick.SelectInGroup(static_cast<size_t>(fields.click));
        Capture(fields.position);
    }

    MouseFields Read() const override {
        return {optManual.IsSelected(), static_cast<MouseFields::Click>(optClick.SelectedInGroup()),
                captured_};
    }

    void ClearInputs() override { Display({.manual = true}); }

    void ShowMode() {
        picAuto.Show(optAuto.IsSelected());
        picManual.Show(optManual.IsSelected());
        if (optManual.IsSelected()) {
            TimerMouse.Start(50ms);
            ShowCursorPosition();
        } else {
            TimerMouse.Stop();
            txMousePos.SetText(L"Press Ctrl+0 (zero) to start and stop");
        }
    }

    void ShowCursorPosition() {
        txMousePos.SetText(MousePosition::OfCursor().text + L" - to set press Ctrl+0 (zero)");
    }

    void Capture(const MousePosition& position) {
        captured_ = position;
        txMouse.SetText(position.text);
    }

    void OnHotKey() {
        if (optManual.IsSelected()) {
            hotKey_.StopRecording();
            Capture(MousePosition::OfCursor());
        } else {
            DismissMessage();
            Close();
            hotKey_.ToggleRecording();
        }
    }

    // The message that asks for the hot key may still be showing when the user obeys it.
    void DismissMessage() {
        if (HWND box = GetLastActivePopup(Handle()); !IsEnabled() && box != Handle()) {
            SendMessageW(box, WM_CLOSE, 0, 0);
        }
    }

    MouseHotKey& hotKey_;
    MousePosition captured_;
    ui::Timer TimerMouse{*this, [this] { ShowCursorPosition(); }};

    ui::Label lblMode{*this, L"1. Select the Mode (how to capture mouse actions):", kInDialog.Label(135)};
    ui::OptionButton optAuto{*this, L"Auto", kInDialog.Item(450, 0, 1005), [this] { ShowMode(); }};
    ui::OptionButton optManual{optAuto, L"Manual", kInDialog.Item(450, 1095, 1200), [this] { ShowMode(); }};

    DelayStep picDelay{*this, 2, 990};

    ui::Panel picManual{*this, kPanelPlace};
    ui::Label lblClick{picManual, L"3. When in Manual Mode you have to select the mouse \"click\" command:",
                       kInPanel.Label(0)};
    ui::OptionButton optClick{picManual, keyword::kClick, kInPanel.Item(315, 0, 1005)};
    ui::OptionButton optDouble{optClick, keyword::kDoubleClick, kInPanel.Item(315, 1095, 1455)};
    ui::OptionButton optRight{optClick, keyword::kRightClick, kInPanel.Item(315, 2640, 1455)};
    ui::Label lblTarget{picManual, L"4. Target:", kInPanel.Label(855)};
    ui::TextBox txMousePos{
        picManual, kInPanel.Item(1125, 0, 4095, ui::kBoxHeight), {}, ui::TextBox::Kind::ReadOnly};
    ui::TextBox txMouse{
        picManual, kInPanel.Item(1125, 4200, 1815, ui::kBoxHeight), {}, ui::TextBox::Kind::ReadOnly};
    ui::Label lblManual{
        picManual,
        L"Manual Mode: (1) select a command (click, double or right click); (2) move your mouse to "
        L"desired position (don't click!); (3) press Ctrl+0 to set; (4) press Add button.",
        kInPanel.Label(1755, 3)};

    ui::Panel picAuto{*this, kPanelPlace};
    ui::Label lblRecord{picAuto, L"3. To Start record:", kInPanel.Label(0)};
    ui::Label lblStart{
        picAuto,
        L"Press Ctrl+0 (zero), while this window is focused or activated, to start record each "
        L"mouse action.",
        kInPanel.Label(315, 2)};
    ui::Label lblUse{picAuto, L"Use your mouse as always.", kInPanel.Label(960), ui::kBoldLabel};
    ui::Label lblStop{picAuto, L"To Stop recording, press Ctrl+0 (zero) again.", kInPanel.Label(1365),
                      ui::kBoldLabel};
};

}  // namespace

void ShowMouseEditor(const EditorRequest& request) {
    efrmMouse(request).Run();
}

}  // namespace orvelta::editor
