// The items that ask the user something.

#include <gmock/gmock.h>

#include "common/store/scrambling.h"
#include "common/system/desktop.h"
#include "tests/desktop/runner/macros.h"

namespace orvelta::test {
namespace {

using namespace testing;

constexpr wchar_t kPromptTitle[] = L"Enter your password";
constexpr wchar_t kWrongPassword[] = L"Wrong password. Please, try again!";

MacroItem Question(const std::wstring& command) {
    return {.module = L"Command", .file = L"Alert", .command = command, .target = L"Think twice"};
}

MacroItem Password(const std::wstring& stored, const std::wstring& length) {
    return {.module = L"Command", .file = L"Password", .command = stored, .overwrite = length};
}

void Enter(const Window& prompt, std::wstring_view password) {
    prompt.Activate();
    Type(password);
    Press(VK_RETURN);
}

TEST(Questions, NoSkipsOneItemOrAllTheRest) {
    const Program runner =
        Play({Question(L"Skip item"), Mark(L"a"), Question(L"Skip item"), Mark(L"b"), Mark(L"c"),
              Question(L"Skip all"), Mark(L"d"), Question(L"Skip all"), Mark(L"e")},
             {MacroValue::Message});

    EXPECT_EQ(AnswerMessage(IDYES), L"Do you want to execute next item?\r\nThink twice");
    AnswerMessage(IDNO);
    EXPECT_EQ(AnswerMessage(IDYES), L"Do you want to continue executing Daily jobs?\r\nThink twice");
    AnswerMessage(IDNO);

    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a", L"c", L"d"));
}

// Once a box has closed, the task bar is the foreground window: a box centred over it would stand at the
// bottom edge of the screen.
TEST(Questions, AndRemindersAfterAnotherBoxAreCentredInTheWorkArea) {
    const Program runner = Play({Question(L"Skip item"), Reminder(), Question(L"Skip all")});
    AnswerMessage(IDYES);

    for (const wchar_t* name : {L"reminder_after_a_question", L"question_after_a_reminder"}) {
        const MessageDialog box;
        const RECT bounds = box.Bounds();
        const RECT work = GetWorkArea();
        EXPECT_EQ(bounds.left, work.left + (work.right - work.left - (bounds.right - bounds.left)) / 2)
            << name;
        EXPECT_EQ(bounds.top, work.top + (work.bottom - work.top - (bounds.bottom - bounds.top)) / 2) << name;
        Screenshot(name);
        box.Answer(box.Title() == L"Orvelta" ? IDYES : IDOK);
    }
    runner.WaitForExit();
}

TEST(Reminder, EndsOnlyItsOwnAssistantAlsoWhenTheRunnerIsEnded) {
    const Program other(Installed(LR"(Common\assistant.exe)"));
    Program runner = Play({Reminder(L"Water the plants"), Reminder()});

    const MessageDialog first;
    EXPECT_EQ(first.Title(), L"Orvelta - Reminder: Daily jobs.ovx");
    EXPECT_EQ(first.Message(), L"Water the plants");
    const std::vector<DWORD> during = FindPrograms(L"assistant.exe");
    ASSERT_THAT(during, SizeIs(2));
    const Program own(during[during[0] == other.Id() ? 1 : 0]);
    first.Answer(IDOK);
    own.WaitForExit();

    const MessageDialog second;
    runner.End();
    EXPECT_EVENTUALLY(FindPrograms(L"assistant.exe"), ElementsAre(other.Id()));
}

TEST(PasswordPrompt, StaysUntilThePasswordIsExactlyRight) {
    const Program runner = Play({Password(ScramblePassword(L"Secret").value(), L"6"), Mark(L"a")});
    const Window prompt = WaitForWindow(kPromptTitle);
    Screenshot(L"password_prompt", prompt);

    prompt.Close();
    for (const wchar_t* wrong : {L"secret", L"Secret ", L""}) {
        Enter(prompt, wrong);
        EXPECT_EQ(AnswerMessage(), kWrongPassword);
        EXPECT_EVENTUALLY(TextBox(prompt).Text(), IsEmpty());
    }
    EXPECT_THAT(Marks(), IsEmpty());
    Enter(prompt, L"Secret");

    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
}

TEST(PasswordPrompt, RemembersTheMaskAndTakesAnOlderPlainPassword) {
    const Program runner = Play({Password(L"plain", L"-"), Password(L"", L"-"), Mark(L"a")});
    const Window first = WaitForWindow(kPromptTitle);
    EXPECT_FALSE(TextBox(first).IsMasked());
    Button(first, L"Mask it").SetChecked(true);
    TextBox(first).SetText(L"plain");
    Button(first, L"Ok").Click();
    first.WaitUntilGone();

    const Window second = WaitForWindow(kPromptTitle);
    EXPECT_TRUE(TextBox(second).IsMasked());
    EXPECT_EQ(StoredMacro(kMacroName).Read(MacroValue::Mask), L"1");
    Button(second, L"Ok").Click();

    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
}

TEST(PasswordPrompt, DoesNotBringBackAMacroDeletedDuringTheRun) {
    const Program runner = Play({Reminder(), Password(L"plain", L"-"), Mark(L"a")});
    const MessageDialog reminder;
    ASSERT_TRUE(StoredMacro(kMacroName).Erase());
    reminder.Answer(IDOK);

    const Window prompt = WaitForWindow(kPromptTitle);
    Button(prompt, L"Mask it").SetChecked(true);
    TextBox(prompt).SetText(L"plain");
    Button(prompt, L"Ok").Click();

    runner.WaitForExit();
    EXPECT_THAT(Marks(), ElementsAre(L"a"));
    EXPECT_THAT(ListMacroNames(), IsEmpty());
}

TEST(PasswordPrompt, ADamagedPasswordAcceptsNothingAndCancelStopsTheRun) {
    const Program runner = Play({Password(L"xy", L"2"), Mark(L"a")}, {MacroValue::Message});
    const Window prompt = WaitForWindow(kPromptTitle);

    for (const wchar_t* guess : {L"", L"xy"}) {
        Enter(prompt, guess);
        EXPECT_EQ(AnswerMessage(), kWrongPassword);
    }
    Button(prompt, L"Cancel").Click();

    runner.WaitForExit();
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST(PasswordPrompt, CannotBeGotRoundByClosingItsWindowsFromOutside) {
    for (const UINT message : {WM_QUIT, WM_DESTROY}) {
        const Program runner = Play({Password(L"plain", L"-"), Mark(L"a")}, {MacroValue::Alert});
        const Window prompt = WaitForWindow(kPromptTitle);

        PostMessageW(prompt.Handle(), message, 0, 0);
        if (message == WM_DESTROY) {
            TrayIcon(runner).Click(Mouse::Right);
            PopupMenu().Choose(L"Abort");
            AnswerMessage(IDYES);
        }

        runner.WaitForExit();
        EXPECT_THAT(Marks(), IsEmpty());
    }
}

}  // namespace
}  // namespace orvelta::test
