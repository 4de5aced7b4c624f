#include "editor/dialogs/schedule_dialog.h"

#include <array>

#include "common/store/pointer_file.h"
#include "common/ui/choice_lists.h"
#include "common/ui/number_box.h"
#include "editor/dialogs/heading.h"
#include "editor/document/schedule/schedule_commands.h"

namespace orvelta::editor {
namespace {

constexpr Places kLeftColumn{ui::SidePanelDialog::kLeft, 2865};
constexpr Places kRightColumn{ui::SidePanelDialog::kLeft + 3150, 2865};
constexpr int kIndent = 270;
constexpr int kDaysTop = 1575;

// Each date stands at its own index.
constexpr size_t kNoDate = 0;

TextList DateChoices() {
    TextList dates{L"None"};
    for (int date = 1; date <= 31; ++date) {
        dates.push_back(std::to_wstring(date));
    }
    return dates;
}

class frmSchedule : public ui::SidePanelDialog {
public:
    frmSchedule(HWND owner, MacroHost& host, Prompts& prompts)
        : SidePanelDialog(owner,
                          Concat(L"Add ", Quoted(MacroCaption(host.MacroName())), L" to Scheduled Tasks"),
                          L"PICTURE_SCHEDULE", ui::HelpTopic::Schedule),
          host_(host),
          prompts_(prompts) {
        chaAdd.MarkAsDefault();
        txHr.SelectAll();
    }

private:
    Schedule Read() const {
        Schedule schedule{.hour = txHr.Value(), .minute = txMin.Value(), .every = optEvery.IsSelected()};
        for (size_t day = 0; day < kDaysOfWeek; ++day) {
            schedule.weekdays[day] = ckDays[day].IsChecked();
        }
        if (const size_t date = comboDate.SelectedIndex().value_or(kNoDate); date != kNoDate) {
            schedule.date = static_cast<int>(date);
        }
        return schedule;
    }

    void OnEnter() override {
        if (AddScheduledTask(Read(), host_, prompts_)) {
            Close();
        }
    }

    // A date and weekdays are never chosen together.
    void OnDateChange() {
        if (comboDate.SelectedIndex() != kNoDate) {
            for (ui::CheckBox& day : ckDays) {
                day.SetChecked(false);
            }
        }
    }

    void OnDayChange(int day) {
        if (ckDays.at(day).IsChecked()) {
            comboDate.SelectIndex(kNoDate);
        }
    }

    ui::CheckBox DayBox(const wchar_t* caption, int day) {
        const ui::Bounds bounds = kLeftColumn.Item(kDaysTop + 450 + day * 375, kIndent, 2000);
        return {*this, caption, bounds, [this, day] { OnDayChange(day); }};
    }

    MacroHost& host_;
    Prompts& prompts_;

    Heading lblTime{*this, L"Time (24-hour clock)", kTop, kLeftColumn};
    ui::NumberBox txHr{*this, kLeftColumn.Item(615, kIndent, 435, ui::kBoxHeight), {0, 23}, 0};
    ui::Label lblHr{*this, L"hr", kLeftColumn.Item(675, kIndent + 750, 300)};
    ui::NumberBox txMin{*this, kLeftColumn.Item(615, kIndent + 1140, 435, ui::kBoxHeight), {0, 59}, 0};
    ui::Label lblMin{*this, L"min", kLeftColumn.Item(675, kIndent + 1890, 450)};

    Heading lblFrequency{*this, L"Frequency", kTop, kRightColumn};
    ui::OptionButton optNext{*this, L"Next", kRightColumn.Item(585, kIndent, 2000)};
    ui::OptionButton optEvery{optNext, L"Every", kRightColumn.Item(960, kIndent, 2000)};

    Heading lblDays{*this, L"Day of the week", kDaysTop, kLeftColumn};
    std::array<ui::CheckBox, kDaysOfWeek> ckDays{
        DayBox(L"Monday", 0), DayBox(L"Tuesday", 1),  DayBox(L"Wednesday", 2), DayBox(L"Thursday", 3),
        DayBox(L"Friday", 4), DayBox(L"Saturday", 5), DayBox(L"Sunday", 6)};

    Heading lblDate{*this, L"Date", kDaysTop, kRightColumn};
    ui::ComboBox comboDate{*this, kRightColumn.Item(kDaysTop + 450, kIndent, 1215), DateChoices(),
                           [this] { OnDateChange(); }};

    ui::Button chaAdd{*this, L" Add ", FootButton(2), [this] { OnEnter(); }};
    ui::Button chaCancel{*this, L" Cancel ", FootButton(1), [this] { Close(); }};
    ui::Button chaHelp{*this, L" Help ", FootButton(0), [this] { ShowHelpTopic(); }};
};

}  // namespace

void ShowScheduleDialog(HWND owner, MacroHost& host, Prompts& prompts) {
    frmSchedule(owner, host, prompts).ShowModal();
}

}  // namespace orvelta::editor
