#include "editor/controls/service_list.h"
#include "editor/tasks/editor_list.h"
#include "editor/tasks/name_picker.h"
#include "editor/tasks/target_fields.h"
#include "editor/tasks/task_editor.h"

namespace orvelta::editor {
namespace {

class efrmService : public FieldsEditor<ServiceFields> {
public:
    efrmService(const EditorRequest& request, const ServiceList& services)
        : FieldsEditor(request, L"Stop or start service", L"PICTURE_SERVICE", ui::HelpTopic::Service),
          lvServices(*this, kInDialog.Area(420, IsEditing() ? 2730 : 3210), services) {}

private:
    void Display(const ServiceFields& fields) override {
        txServ.SetText(fields.name);
        (fields.start ? optStart : optStop).Select();
    }

    ServiceFields Read() const override { return {picker_.Name(), optStart.IsSelected()}; }

    bool WriteNewItems(const StoredMacro& macro) override { return picker_.WriteTickedItems(macro, Item()); }

    ui::Label lblServ{*this, IsEditing() ? L"1. Select a Service:" : L"1. Check services to start or stop:",
                      kInDialog.Label(135)};
    ServiceListView lvServices;
    ui::TextBox txServ{*this, kInDialog.Box(3300)};

    ui::Label lblCommand{*this, L"2. Command:", kInDialog.Item(3900, 0, 2400)};
    ui::OptionButton optStart{*this, L"Start", kInDialog.Item(4215, 0, 1005)};
    ui::OptionButton optStop{optStart, L"Stop", kInDialog.Item(4215, 1095, 1005)};

    DelayStep picDelay{*this, kInDialog.Item(3900, 3000, 3000, DelayBoxes::kHeight),
                       DelayBoxes::StepLabel(3)};

    NamePicker picker_{Mode(), lvServices, txServ};
};

}  // namespace

void ShowServiceEditor(const EditorRequest& request) {
    if (const std::optional<ServiceList> services = LoadServices()) {
        efrmService(request, *services).Run();
    }
}

}  // namespace orvelta::editor
