#include "editor/dialogs/add_dialog.h"

#include <algorithm>
#include <iterator>

#include "common/ui/choice_lists.h"
#include "editor/controls/places.h"
#include "editor/dialogs/add_choices.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kHint[] =
    L"You can add several items to a macro. Remember that a macro will be executed following the list's order.";

constexpr ui::PanelStyle kOverviewStyle{.background = RGB(255, 255, 255), .frame = ui::kSidePanelStyle.frame};

TextList Captions() {
    TextList captions;
    std::ranges::transform(AddChoices(), std::back_inserter(captions), &AddChoice::caption);
    return captions;
}

class frmAdd : public ui::SidePanelDialog {
public:
    explicit frmAdd(HWND owner)
        : SidePanelDialog(owner, L"Add", L"PICTURE_ADD", ui::HelpTopic::Overview, kHint) {
        chaNext.MarkAsDefault();
        ShowOverview();
    }

    const std::optional<std::wstring>& ChosenKey() const { return chosenKey_; }

private:
    void OnEnter() override {
        chosenKey_ = Selected().key;
        Close();
    }

    const AddChoice& Selected() const { return AddChoices()[comboAdd.SelectedIndex().value_or(0)]; }

    void ShowOverview() {
        const TextList paragraphs(Selected().overview.begin(), Selected().overview.end());
        lblAdd.SetText(Join(paragraphs, Concat(kLineBreak, kLineBreak)));
    }

    std::optional<std::wstring> chosenKey_;

    ui::Label lblSelect{*this, L"1. Select a setting (what the item should do):", kInDialog.Label(kTop)};
    ui::ComboBox comboAdd{*this, kInDialog.Box(435), Captions(), [this] { ShowOverview(); }};
    ui::Label lblOverview{*this, L"2. Item's overview:", kInDialog.Label(1050)};
    ui::Panel overview_{*this, kInDialog.Area(1350, 2100), kOverviewStyle};
    ui::Label lblAdd{overview_, {}, {150, 150, kWidth - 300, 1830}, {.color = RGB(0, 0, 0)}};
    ui::Label lblNext{*this, L"3. Press Next to continue.", kInDialog.Label(3735)};
    ui::Button chaNext{*this, L" Next ", FootButton(1), [this] { OnEnter(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(0), [this] { Close(); }};
};

}  // namespace

std::optional<std::wstring> ShowAddDialog(HWND owner) {
    frmAdd dialog(owner);
    dialog.ShowModal();
    return dialog.ChosenKey();
}

}  // namespace orvelta::editor
