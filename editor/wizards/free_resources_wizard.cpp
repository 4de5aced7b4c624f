#include "common/ui/list_view_styles.h"
#include "editor/controls/memory_levels.h"
#include "editor/controls/process_list.h"
#include "editor/controls/service_list.h"
#include "editor/wizards/wizard.h"
#include "editor/wizards/wizard_choices.h"
#include "editor/wizards/wizards.h"

namespace orvelta::editor {
namespace {

constexpr wchar_t kOverview[] =
    L"Dou you want to run a system resources demanding application? Like a game or an image editor?\n\n"
    L"This Wizard will guide you to free system resources by closing some running applications and, finally, "
    L"by freeing some physical memory (RAM).";
constexpr wchar_t kNoProgramToEnd[] = L"You didn't select any pplication to end! Continue anyway?";

class frmFreeWizard : public ChoicesWizard<FreeResourcesChoices> {
public:
    frmFreeWizard(HWND owner, MacroHost& host, const ServiceList& services)
        : ChoicesWizard(owner, host,
                        {L"Wizard - Free Resources", L"PICTURE_FREE_WIZARD",
                         ui::HelpTopic::FreeResourcesWizard, kOverview}),
          lvServices(stopPage_, ListArea(), services) {
        ui::EnhListView_Add_CheckBoxes(lvProcesses);
        ui::EnhListView_Add_CheckBoxes(lvServices);
    }

private:
    FreeResourcesChoices Read() const override {
        return {lvProcesses.CheckedTexts(), lvServices.CheckedTexts(), picMemory.Level()};
    }

    Page endPage_{*this, L"Step 2: End Applications", {.confirm = [this] {
                      return ConfirmIfNone(lvProcesses.CheckedTexts(), kNoProgramToEnd);
                  }}};
    ui::Label lblEnd{endPage_, L"1. Check running applications or processes to end:",
                     kInPanel.Label(kBelowHeading)};
    ProcessList lvProcesses{endPage_, ListArea()};
    ui::Label lblEndNext{endPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page stopPage_{*this, L"Step 3: Stop Services", {.confirm = [this] {
                       return ConfirmIfNone(lvServices.CheckedTexts(), kNoServiceToStop);
                   }}};
    ui::Label lblStop{stopPage_, L"1. Check services to stop:", kInPanel.Label(kBelowHeading)};
    ServiceListView lvServices;
    ui::Label lblStopNext{stopPage_, L"2. Press Next to continue.", kInPanel.Label(kLastLine)};

    Page memoryPage_{*this, L"Step 4: Free RAM (physical memory)"};
    ui::Label lblMemory{memoryPage_, L"1. Read the best option for your system and select a target:",
                        kInPanel.Label(kBelowHeading)};
    MemoryPanel picMemory{memoryPage_, 195, 810, MemoryPanel::None::Offered};
    ui::Label lblMemoryNext{memoryPage_, L"2. Press Next button to continue.", kInPanel.Label(2400)};
};

}  // namespace

void StartFreeWizard(HWND owner, MacroHost& host) {
    if (const std::optional<ServiceList> services = LoadServices()) {
        frmFreeWizard(owner, host, *services).Run();
    }
}

}  // namespace orvelta::editor
