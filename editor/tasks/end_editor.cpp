#include "common/base/paths.h"
#include "common/ui/choice_lists.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/tab_strip.h"
#include "editor/controls/process_list.h"
#include "editor/controls/program_files.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/name_picker.h"
#include "editor/tasks/target_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

bool RefuseShortcut(const std::wstring& name) {
    const bool shortcut = name.ends_with(L"lnk");
    if (shortcut) {
        ui::ShowInformation(L"A Process can't be a shorcut. Open its executable or window name.");
    }
    return shortcut;
}

class efrmEndApp : public FieldsEditor<EndFields> {
public:
    explicit efrmEndApp(const EditorRequest& request)
        : FieldsEditor(request, L"End application", L"PICTURE_END", ui::HelpTopic::EndApplication) {
        if (IsEditing()) {
            lblProc.SetText(L"1. Select an application from the list or press Open:");
            TabStrip1.SetTabs({L"Edit item"});
        }
        chaOpen.Show(IsEditing());
        ShowPage();
    }

private:
    void Display(const EndFields& fields) override { txApp.SetText(fields.name); }

    EndFields Read() const override {
        const TextList& listed = ListProc.Entries();
        return {listed.empty() ? picker_.Name() : listed.front()};
    }

    // Each of the two passes leaves one item number unused, also when it writes nothing.
    bool WriteNewItems(const StoredMacro& macro) override {
        return WriteRunningItems(macro) && WriteAnyAppItems(macro);
    }
    bool WriteRunningItems(const StoredMacro& macro) { return picker_.WriteTickedItems(macro, Item()); }
    bool WriteAnyAppItems(const StoredMacro& macro) {
        return WriteItemPerName(macro, Item(), ListProc.Entries());
    }

    void ClearInputs() override { ListProc.SetEntries({}); }

    void ShowPage() {
        const bool running = TabStrip1.SelectedIndex() == 0u;
        ListView1.Show(running);
        picAnyApp.Show(!running);
    }

    void AddProgram() {
        if (const auto path = AskForProgramToEnd(Handle()); path && !RefuseShortcut(*path)) {
            ListProc.Add(GetFileName(*path));
        }
    }

    void ChooseProgram() {
        if (const auto path = ui::ShowOpenDialog(
                Handle(), {.title = L"Open an Application", .filter = kExecutablesFilter})) {
            txApp.SetText(GetFileName(*path));
        }
    }

    void OnNameChanged() {
        if (RefuseShortcut(txApp.Text())) {
            txApp.Clear();
        }
    }

    ui::Label lblProc{*this, L"1. Select applications to end:", kInDialog.Label(135)};
    ui::TabStrip TabStrip1{*this,
                           kInDialog.Area(420, ui::TabStrip::kHeight),
                           {L"Running Applications", L"Any Application"},
                           [this] { ShowPage(); }};
    ProcessList ListView1{*this, kInDialog.Area(765, IsEditing() ? 2295 : 3225)};

    ui::Panel picAnyApp{*this, kInDialog.Area(765, 3225)};
    ui::Button chaOpenProc{picAnyApp, L" Add ", kInPanel.Button(120), [this] { AddProgram(); }};
    ui::Button chaAddProc{picAnyApp, L" Remove ", kInPanel.Button(555),
                          [this] { ListProc.RemoveSelectedItems(); }};
    ui::ListBox ListProc{picAnyApp, kInPanel.Item(120, 1200, kWidth - 1200, 3105)};

    ui::Button chaOpen{*this, L" Open ", kInDialog.Button(3240), [this] { ChooseProgram(); }};
    ui::TextBox txApp{*this, kInDialog.BoxBeside(3240), [this] { OnNameChanged(); }};

    DelayStep picDelay{*this, 2, 4155};

    NamePicker picker_{Mode(), ListView1, txApp};
};

}  // namespace

void ShowEndEditor(const EditorRequest& request) {
    efrmEndApp(request).Run();
}

}  // namespace orvelta::editor
