#include "common/ui/form.h"

#include <gmock/gmock.h>

#include "common/system/window_list.h"
#include "common/ui/choice_lists.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/message_loop.h"
#include "common/ui/number_box.h"
#include "common/ui/side_panel_dialog.h"
#include "common/ui/start_up.h"
#include "common/ui/timer.h"
#include "tests/support/input.h"
#include "tests/support/probe.h"
#include "tests/support/wait.h"

namespace orvelta::ui {
namespace {

using namespace std::chrono_literals;

struct Sample : SidePanelDialog {
    explicit Sample(HWND owner = nullptr) : SidePanelDialog(owner, L"Sample", L"AAA", HelpTopic::Overview) {}

    void OnEnter() override { ++enters; }

    // Shows the dialog modally for as long as the steps take.
    void While(const std::function<void()>& steps) {
        Timer timer(*this, [&] {
            steps();
            Close();
        });
        timer.Start(10ms);
        ShowModal();
    }

    // The driver's Press would handle the key in a message loop of its own.
    static void Press(BYTE key) {
        keybd_event(key, 0, 0, 0);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
        ProcessPendingMessages();
    }

    bool classesReady = InitControlClasses();
    int enters = 0;
    int changes = 0;
    int presses = 0;
    Action count = [this] { ++changes; };

    Button foot{*this, L"Foot", FootButton(0), [this] { ++presses; }};
    TextBox notes{*this, {kLeft, 135, 3000, 900}, count, TextBox::Kind::MultiLine};
    Panel panel{*this, {kLeft, 1200, 6000, 1200}};
    OptionButton first{panel, L"First", {0, 0, 1500, 240}, count};
    OptionButton second{first, L"Second", {1500, 0, 1500, 240}, count};
    ComboBox choice{panel, {0, 400, 1500}, {L"one", L"two"}, count};
    NumberBox number{*this, {kLeft, 2700, 375, 330}, {1, 59}, 0};
};

TEST(Forms, TabVisitsTheContentThenTheFootAndSkipsUnselectedOptions) {
    Sample dialog;
    dialog.second.Select();
    dialog.While([&] {
        for (const Window* expected :
             std::initializer_list<const Window*>{&dialog.notes, &dialog.second, &dialog.choice,
                                                  &dialog.number, &dialog.foot, &dialog.notes}) {
            EXPECT_EQ(GetFocus(), expected->Handle());
            Sample::Press(VK_TAB);
        }
        dialog.panel.Hide();
        EXPECT_EQ(GetFocus(), dialog.number.Handle());
    });
}

TEST(Forms, EnterAndEscapeBelongToTheFormUnlessAListIsOpen) {
    Sample dialog;
    dialog.While([&] {
        Sample::Press(VK_RETURN);
        EXPECT_EQ(dialog.enters, 1);
        EXPECT_EQ(dialog.notes.Text(), L"");

        dialog.choice.Focus();
        for (const BYTE key : {VK_RETURN, VK_ESCAPE}) {
            dialog.choice.Send(CB_SHOWDROPDOWN, TRUE);
            Sample::Press(key);
        }
        EXPECT_EQ(dialog.enters, 1);
        EXPECT_FALSE(dialog.IsClosed());

        Sample::Press(VK_ESCAPE);
        EXPECT_TRUE(dialog.IsClosed());
    });
}

TEST(Forms, EnterPressesAFocusedPushButtonInPlaceOfTheFormsRule) {
    Sample dialog;
    dialog.While([&] {
        dialog.foot.Focus();
        Sample::Press(VK_RETURN);
        EXPECT_EQ(dialog.presses, 1);
        EXPECT_EQ(dialog.enters, 0);

        dialog.first.Focus();
        Sample::Press(VK_RETURN);
        EXPECT_EQ(dialog.presses, 1);
        EXPECT_EQ(dialog.enters, 1);
    });
}

TEST(Forms, AModalFormBlocksItsOwnerAndGivesTheFocusBack) {
    Sample owner;
    owner.While([&] {
        owner.number.Focus();
        Sample dialog(owner.Handle());
        dialog.While([&] { EXPECT_FALSE(owner.IsEnabled()); });
        EXPECT_TRUE(owner.IsEnabled());
        EXPECT_EQ(GetFocus(), owner.number.Handle());

        // Returns only because closing the owner ends the inner loop too.
        PostMessageW(owner.Handle(), WM_CLOSE, 0, 0);
        Sample(owner.Handle()).ShowModal();
    });
}

TEST(Controls, ReportEachRealChangeOnce) {
    Sample dialog;
    for (int round = 0; round < 2; ++round) {
        dialog.notes.SetText(L"text");
        dialog.second.Select();
        dialog.choice.SelectOrAdd(L"stored");
    }
    EXPECT_EQ(dialog.changes, 3);
    EXPECT_FALSE(dialog.first.IsSelected());
    EXPECT_EQ(dialog.choice.Text(), L"stored");
}

TEST(Controls, ANumberBoxCorrectsWhatIsTyped) {
    Sample dialog;
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a1b2", L"12"}, {L"", L"1"}, {L"0", L"1"}, {L"07", L"7"}, {L"99999999999999999999", L"59"}};
    for (const auto& [typed, shown] : cases) {
        dialog.number.SetText(typed);
        EXPECT_EQ(dialog.number.Text(), shown) << typed;
    }
    dialog.While([&] {
        dialog.number.Focus();
        dialog.number.SelectAll();
        for (const BYTE key : std::initializer_list<BYTE>{'4', 'X', '2', VK_UP}) {
            Sample::Press(key);
        }
        EXPECT_EQ(dialog.number.Text(), L"43");
    });
}

TEST(Waits, HandleMessagesButDoNotReenterATimer) {
    Sample form;
    int outerTicks = 0;
    int innerTicks = 0;
    Timer inner(form, [&] { ++innerTicks; });
    Timer outer(form, [&] {
        ++outerTicks;
        inner.Start(10ms);
        EXPECT_FALSE(SafeSleep(24h * 365, [&] { return innerTicks >= 5; }));
        form.Close();
    });
    outer.Start(10ms);
    form.RunHidden();
    EXPECT_EQ(outerTicks, 1);
}

TEST(MessageBoxes, AppearOverAnotherProgramsWindowWithoutDisablingIt) {
    const test::Probe probe(L"probe.exe", {.title = L"In front"});
    const test::Program program = probe.Start();
    HWND front = GetForegroundWindow();
    MoveWindow(front, 40, 60, 600, 400, TRUE);

    Sample hidden;
    Timer look(hidden, [&] {
        HWND box = FindWindowW(L"#32770", L"Orvelta");
        if (IsWindowVisible(box)) {
            RECT rect{};
            GetWindowRect(box, &rect);
            EXPECT_NEAR(test::CentreOf(rect).x, 340, 1);
            EXPECT_NEAR(test::CentreOf(rect).y, 260, 1);
            EXPECT_TRUE(IsWindowEnabled(front));
            PostMessageW(box, WM_COMMAND, IDYES, 0);
        }
    });
    look.Start(10ms);
    EXPECT_TRUE(AskYesNo(L"Go on?"));
}

TEST(FileDialogs, AFilterIsSplitAtBarsAndColons) {
    const std::wstring filter = ToApiFilter(L"Text|*.txt|Odd: one|*.odd");
    EXPECT_EQ(GetFilterPair(filter, 2), std::wstring(L"Odd\0 one", 8));
    EXPECT_EQ(GetFilterPair(filter, 4), L"");
    EXPECT_TRUE(filter.ends_with(std::wstring(2, L'\0')));
}

}  // namespace
}  // namespace orvelta::ui
