#include "common/ui/choice_lists.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/keystroke_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

constexpr ui::Bounds kPanelPlace = kInDialog.Area(1035, 630);
constexpr ui::LabelStyle kCentered{.layout = SS_CENTER};

class efrmKey : public FieldsEditor<KeystrokeFields> {
public:
    explicit efrmKey(const EditorRequest& request)
        : FieldsEditor(request, L"Keystroke", L"PICTURE_KEYSTROKE", ui::HelpTopic::Keystroke) {
        txSendKey.SetMaxLength(2);
        ShowPanel();
    }

private:
    // The modifier goes first, since choosing it empties the character.
    void Display(const KeystrokeFields& fields) override {
        optShortkey.SelectInGroup(static_cast<size_t>(fields.kind));
        ComboSend.SelectOrAdd(fields.modifier);
        txSendKey.SetText(fields.character);
        ComboSend2.SelectOrAdd(fields.key);
        ComboSingle.SelectOrAdd(fields.specialKey);
        txSendText.SetText(fields.text);
    }

    KeystrokeFields Read() const override {
        return {.kind = static_cast<KeystrokeFields::Kind>(optShortkey.SelectedInGroup()),
                .modifier = ComboSend.Text(),
                .character = txSendKey.Text(),
                .key = ComboSend2.Text(),
                .specialKey = ComboSingle.Text(),
                .text = txSendText.Text()};
    }

    void ClearInputs() override { Display({.kind = Read().kind, .text = txSendText.Text()}); }

    void ShowPanel() {
        picShortkey.Show(optShortkey.IsSelected());
        picSpecial.Show(optSpecial.IsSelected());
        picText.Show(optText.IsSelected());
    }

    void OnKeyChosen() {
        if (ComboSend2.Text() != kNoKey) {
            txSendKey.Clear();
        }
    }

    void OnCharacterTyped() {
        txSendKey.CorrectText(ShortkeyCharacter(txSendKey.Text()));
        if (!txSendKey.IsEmpty()) {
            ComboSend2.Select(kNoKey);
        }
    }

    const ui::Action onKind_ = [this] { ShowPanel(); };

    ui::Label lblKind{*this, L"1. Select a keystroke command:", kInDialog.Label(135)};
    ui::OptionButton optShortkey{*this, keyword::kShortkey, kInDialog.Item(450, 0, 1350), onKind_};
    ui::OptionButton optSpecial{optShortkey, keyword::kSpecialKey, kInDialog.Item(450, 1440, 1410), onKind_};
    ui::OptionButton optText{optShortkey, keyword::kText, kInDialog.Item(450, 2970, 1200), onKind_};

    ui::Panel picShortkey{*this, kPanelPlace};
    ui::Label lblShortkey{picShortkey, L"2. Configure a combination of keystroke, e.g. Ctrl+S:",
                          kInPanel.Label(0)};
    ui::ComboBox ComboSend{picShortkey, kInPanel.Item(285, 0, 1695), ModifierNames(),
                           [this] { txSendKey.Clear(); }};
    ui::Label lblPlus{picShortkey, L"+", kInPanel.Item(345, 1725, 360), kCentered};
    ui::ComboBox ComboSend2{picShortkey, kInPanel.Item(285, 2115, 1215), SpecialKeyNames(),
                            [this] { OnKeyChosen(); }};
    ui::Label lblOr{picShortkey, L"or", kInPanel.Item(345, 3360, 420), kCentered};
    ui::TextBox txSendKey{picShortkey, kInPanel.Item(285, 3810, 495, 315), [this] { OnCharacterTyped(); }};

    ui::Panel picSpecial{*this, kPanelPlace};
    ui::Label lblSpecial{picSpecial, L"2. Select a Special key, like ENTER or F1:", kInPanel.Label(0)};
    ui::ComboBox ComboSingle{picSpecial, kInPanel.Item(285, 0, 1695), SpecialKeyNames()};

    ui::Panel picText{*this, kPanelPlace};
    ui::Label lblText{picText, L"2. Send just one or several keystrokes, even a small text to an editor:",
                      kInPanel.Label(0)};
    ui::TextBox txSendText{picText, kInPanel.Box(285)};

    DelayStep picDelay{*this, 3, 1980};
};

}  // namespace

void ShowKeystrokeEditor(const EditorRequest& request) {
    efrmKey(request).Run();
}

}  // namespace orvelta::editor
