#include "editor/dialogs/manager_dialog.h"

#include <vector>

#include "common/ui/list_view.h"
#include "editor/controls/places.h"
#include "editor/document/macro_erasing.h"
#include "editor/document/manager_commands.h"

namespace orvelta::editor {
namespace {

struct View {
    bool valid;
    const wchar_t* heading;
    const wchar_t* total;
    const wchar_t* note;
};

constexpr View kValidView{true, L"Valid macros", L"Total of valid macros: ",
                          L"You can also Open, rename and delete a valid macro."};
constexpr View kInvalidView{false, L"Invalid macros", L"Total of invalid macros: ",
                            L"Press Repair to fix an invalid macro, or Delete it."};

constexpr ui::Bounds kListBounds = kInDialog.Area(900, 3540);
constexpr int kNameWidth = 1800;

class frmManager : public ui::SidePanelDialog {
public:
    frmManager(HWND owner, MacroHost& host, Prompts& prompts)
        : SidePanelDialog(owner, L"Macro Manager", L"PICTURE_MANAGER", ui::HelpTopic::Manager),
          host_(host),
          prompts_(prompts) {
        ShowRows(kValidView);
    }

private:
    void ShowRows(const View& view) {
        rows_ = macros_;
        std::erase_if(rows_, [&](const ManagedMacro& macro) { return macro.valid != view.valid; });
        lvMacros.Clear();
        for (const ManagedMacro& macro : rows_) {
            lvMacros.AddRow({macro.name, macro.path});
        }
        lblHeading.SetText(view.heading);
        lblTotal.SetText(view.total + std::to_wstring(rows_.size()));
        chaOpen.Enable(view.valid);
        chaRepair.Enable(!view.valid);
    }

    void ShowView() {
        const View& view = optValid.IsSelected() ? kValidView : kInvalidView;
        ShowRows(view);
        SetHint(view.note);
    }

    void RebuildView() {
        macros_ = ListManagedMacros(host_);
        ShowView();
    }

    // Without a selection the user is told to make one, unless there is nothing to select.
    std::optional<ManagedMacro> Selection(const wchar_t* request) {
        if (const std::optional<int> row = lvMacros.SelectedRow()) {
            return rows_.at(*row);
        }
        if (!rows_.empty()) {
            prompts_.Inform(request);
        }
        return std::nullopt;
    }

    void Open() {
        if (const std::optional<ManagedMacro> macro = Selection(L"Select an item to open!")) {
            if (OpenManagedMacro(*macro, host_, prompts_)) {
                Close();
            } else {
                RebuildView();
            }
        }
    }

    void Delete() {
        if (const std::optional<ManagedMacro> macro = Selection(L"Select an item to delete!")) {
            AskAndDeleteMacro(macro->name, macro->path, JobFile::Recycle, host_, prompts_);
            RebuildView();
        }
    }

    void Repair() {
        const std::optional<ManagedMacro> macro = Selection(L"Select an item to set the path (repair)!");
        if (macro && RepairMacro(*macro, prompts_)) {
            RebuildView();
        }
    }

    MacroHost& host_;
    Prompts& prompts_;
    std::vector<ManagedMacro> macros_ = ListManagedMacros(host_);
    // Those of the view that is shown.
    std::vector<ManagedMacro> rows_;

    ui::OptionButton optValid{*this, L"Show valid macros", kInDialog.Item(kTop, 0, 2100),
                              [this] { RebuildView(); }};
    ui::OptionButton optInvalid{optValid, L"Show invalid macros", kInDialog.Item(kTop, 2190, 2400),
                                [this] { ShowView(); }};

    ui::Label lblHeading{*this, {}, kInDialog.Label(600), ui::kBoldLabel};
    ui::ListView lvMacros{
        *this,
        kListBounds,
        {{L"Macro", kNameWidth}, {L"Full Path", ui::ListView::WidthOfSoleColumn(kListBounds) - kNameWidth}}};
    ui::Label lblTotal{*this, {}, kInDialog.Label(4545)};

    ui::Button chaOpen{*this, L" Open ", FootButton(4), [this] { Open(); }};
    ui::Button chaDelete{*this, L" Delete ", FootButton(3), [this] { Delete(); }};
    ui::Button chaRepair{*this, L" Repair ", FootButton(2), [this] { Repair(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(1), [this] { ShowHelpTopic(); }};
    ui::Button chaClose{*this, L" Close ", FootButton(0), [this] { Close(); }};
};

}  // namespace

void ShowManagerDialog(HWND owner, MacroHost& host, Prompts& prompts) {
    frmManager(owner, host, prompts).ShowModal();
}

}  // namespace orvelta::editor
