#include "common/store/settings.h"
#include "tests/desktop/editor/wizard_driver.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(Wizards, TheStandardMacroIsStoredOpenedAndRuns) {
    const Probe chat(L"chat.exe", {.title = L"Chat"});
    const Probe mail(L"mail.exe");
    const Editor editor;
    const Wizard wizard(editor, L"Standard Macro");
    EXPECT_EQ(wizard.State(), L"Step 1");
    wizard.Pick(L"New macro", ScratchPath(L"Work"));
    EXPECT_EQ(TextBox(wizard).Text(), MacroFilePath(L"Work"));
    EXPECT_EQ(LoadLastFolder(), ScratchFolder());
    Screenshot(L"wizard_standard_1", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 2");
    wizard.Pick(L"Add", chat.Path());
    wizard.Pick(L"Add", chat.Path());
    Screenshot(L"wizard_standard_2", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 3 Back");
    const std::wstring deep = WriteScratchFile(
        LR"(Documents and letters\Quarterly reports\Drafts that wait for a second reading\Summary.txt)");
    wizard.Pick(L"Add", deep);
    Screenshot(L"wizard_standard_3", wizard);
    wizard.Remove(deep);
    EXPECT_EQ(wizard.Go(L"Back"), L"Step 2 Next");
    EXPECT_EQ(wizard.Go(L"Next"), L"Step 3 Back");
    wizard.Pick(L"Add", mail.Path());

    EXPECT_EQ(wizard.Go(L"Next"), L"Overview Back Finish");
    EXPECT_THAT(LabelTexts(wizard), IsSupersetOf({L"Applications to end: 2", L"Applications to start: 1"}));
    Screenshot(L"wizard_standard_4", wizard);
    EXPECT_EQ(wizard.Go(L"Back"), L"Step 3 Back Next");
    wizard.Click(L"Next");
    wizard.Finish(L"Work");

    EXPECT_THAT(Stored(L"Work"), ElementsAre(L"3", L"Apps0=End|chat.exe|End Process|-|-|00:00:00|-|-",
                                             L"Apps1=End|chat.exe|End Process|-|-|00:00:00|-|-",
                                             L"Apps2=Start|~mail.exe||~|Normal|00:00:00|No|-"));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Work.ovx"));
    EXPECT_THAT(editor.Tasks(), ElementsAre(L"End: chat.exe", L"End: chat.exe", HasSubstr(L"mail.exe")));

    const Program running = chat.Start();
    Program(Installed(L"ovplay.exe"), Quoted(MacroFilePath(L"Work"))).WaitForExit();
    running.WaitForExit();
    EXPECT_EQ(mail.WaitForStart().folder, ScratchFolder());
}

TEST(Wizards, TheGameMacroBringsBackWhatItEnds) {
    const Editor editor(StoreMacroFile(L"Daily"));
    const Wizard wizard(editor, L"Game Macro");
    Screenshot(L"wizard_game_1", wizard);
    wizard.NameMacro(L"Play");
    EXPECT_EQ(wizard.State(), L"Step 2");
    wizard.Pick(L"Add", WriteScratchFile(L"chat.exe"));
    Screenshot(L"wizard_game_2", wizard);
    Button(wizard, L"Restart application after Main Application").SetChecked(false);
    wizard.Pick(L"Add", WriteScratchFile(L"sync.exe"));

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 3 Back Next");
    EXPECT_TRUE(HasLabel(wizard, L"It is recommended to restart services"));
    wizard.Tick(L"Spooler");
    Screenshot(L"wizard_game_3", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 4 Back");
    wizard.Pick(L"Open", WriteScratchFile(L"chess.exe"));
    TextBox(wizard, L"2.").SetText(L"/full");
    Screenshot(L"wizard_game_4", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 5 Back Next");
    wizard.Pick(L"Add", WriteScratchFile(L"scores.txt"));
    Screenshot(L"wizard_game_5", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 6 Back Next");
    EXPECT_TRUE(wizard.IsTicked(L"Spooler"));
    wizard.Tick(L"BITS");
    Screenshot(L"wizard_game_6", wizard);
    wizard.Tick(L"Spooler", false);

    EXPECT_EQ(wizard.Go(L"Next"), L"Overview Back Finish");
    EXPECT_THAT(LabelTexts(wizard), IsSupersetOf({L"Applications to end: 2", L"Services to stop: 1",
                                                  L"Main Application: chess.exe", L"Applications to start: 2",
                                                  L"Services to start: 2"}));
    Screenshot(L"wizard_game_7", wizard);
    for (const wchar_t* state : {L"Step 6 Back Next", L"Step 5 Back Next", L"Step 4 Back Next",
                                 L"Step 3 Back Next", L"Step 2 Next"}) {
        EXPECT_EQ(wizard.Go(L"Back"), state);
    }
    for (int page = 2; page <= 6; ++page) {
        wizard.Click(L"Next");
    }
    wizard.Finish(L"Play");

    EXPECT_THAT(Stored(L"Play"), ElementsAre(L"8", L"Apps0=End|chat.exe|End Process|-|-|00:00:00|-|-",
                                             L"Apps1=End|sync.exe|End Process|-|-|00:00:00|-|-",
                                             L"Apps2=Service|Spooler|Stop|-|-|00:00:00|-|-",
                                             L"Apps3=Main|~chess.exe|/full|~|Normal|00:00:00|Main|-",
                                             L"Apps4=Start|~chat.exe||~|Normal|00:00:00|No|-",
                                             L"Apps5=Start|~scores.txt||~|Normal|00:00:00|No|-",
                                             L"Apps6=Service|BITS|Start|-|-|00:00:00|-|-",
                                             L"Apps7=Service|Spooler|Start|-|-|00:00:00|-|-"));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Daily.ovx", L"Play.ovx"));
}

TEST(Wizards, TheGameMacroCanRestartNothing) {
    const Editor editor;
    const Wizard wizard(editor, L"Game Macro");
    wizard.NameMacro(L"Play");
    wizard.Pick(L"Add", WriteScratchFile(L"chat.exe"));
    wizard.Click(L"Next");
    EXPECT_EQ(wizard.NextAnswering(IDNO), L"You didn't select any service to stop! Continue anyway?");
    wizard.Tick(L"Spooler");
    wizard.Click(L"Next");
    wizard.Click(L"Back");
    Button(wizard, L"Restart service after Main Application (recommended)").SetChecked(false);
    wizard.Click(L"Next");

    wizard.Pick(L"Open", WriteScratchFile(L"chess.exe"));
    wizard.Click(L"Open");
    FileDialog().Choose(WriteScratchFile(L"chess.lnk"));
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"can't be a shorcut"));
    EXPECT_EVENTUALLY(wizard.State(), L"Step 4 Back");
    wizard.Pick(L"Open", ScratchPath(L"chess.exe"));
    wizard.Click(L"Next");

    wizard.Remove(ScratchPath(L"chat.exe"));
    EXPECT_EQ(wizard.State(), L"Step 5 Back");
    wizard.Click(L"Back");
    wizard.Click(L"Next");
    wizard.Click(L"Next");
    EXPECT_THAT(wizard.NextAnswering(IDYES), HasSubstr(L"any service to start"));
    wizard.Finish(L"Play");
    EXPECT_THAT(Stored(L"Play"), ElementsAre(L"3", HasSubstr(L"End|chat.exe"), HasSubstr(L"Spooler|Stop"),
                                             L"Apps2=Main|~chess.exe||~|Normal|00:00:00|Main|-"));
}

TEST(Wizards, FreeResourcesAsksAboutEmptyStepsAndSumsUpTheLatestChoices) {
    const Program chat = Probe(L"Chat.exe", {.title = L"Chat"}).Start();
    const Editor editor;
    const Wizard wizard(editor, L"Free Resources");
    Screenshot(L"wizard_free_1", wizard);
    wizard.NameMacro(L"Lean");
    EXPECT_EQ(wizard.NextAnswering(IDNO), L"You didn't select any pplication to end! Continue anyway?");
    EXPECT_EQ(wizard.State(), L"Step 2 Next");
    wizard.NextAnswering(IDYES);
    EXPECT_EQ(wizard.NextAnswering(IDYES), L"You didn't select any service to stop! Continue anyway?");
    Screenshot(L"wizard_free_4", wizard);
    EXPECT_EQ(wizard.Go(L"Next"), L"Overview Back Finish");
    EXPECT_THAT(LabelTexts(wizard),
                IsSupersetOf({L"Applications to end: 0", L"Free RAM target: Low (fast)"}));

    EXPECT_EQ(wizard.Go(L"Back"), L"Step 4 Back Next");
    ComboBox(wizard).Choose(L"None");
    EXPECT_EQ(wizard.Go(L"Back"), L"Step 3 Back Next");
    wizard.Tick(L"Spooler");
    Screenshot(L"wizard_free_3", wizard);
    EXPECT_EQ(wizard.Go(L"Back"), L"Step 2 Next");
    wizard.Tick(L"chat.exe");
    Screenshot(L"wizard_free_2", wizard);
    for (int page = 2; page <= 4; ++page) {
        wizard.Click(L"Next");
    }
    EXPECT_THAT(LabelTexts(wizard),
                IsSupersetOf({L"Applications to end: 1", L"Services to stop: 1", L"Free RAM target: None"}));
    Screenshot(L"wizard_free_5", wizard);
    wizard.Finish(L"Lean");
    EXPECT_THAT(Stored(L"Lean"), ElementsAre(L"3", L"Apps0=End|chat.exe|End Process|-|-|00:00:00|-|-",
                                             L"Apps1=Service|Spooler|Stop|-|-|00:00:00|-|-",
                                             L"Apps2=Command|Free RAM|Free RAM|None|-|00:00:00|-|-"));
}

TEST(Wizards, ScreenCaptureStartsEitherTheImageOrAnApplication) {
    const Editor editor;
    const Wizard wizard(editor, L"Screen Capture");
    Screenshot(L"wizard_capture_1", wizard);
    wizard.NameMacro(L"Shot");
    EXPECT_EQ(wizard.State(), L"Step 2");
    EXPECT_FALSE(TextBox(wizard, L"5.").IsEnabled());
    TextBox(wizard, L"1.", 1).SetText(L"1");
    TextBox(wizard, L"1.", 2).SetText(L"5");
    wizard.Pick(L"Save as", ScratchPath(L"shot"));
    Button(wizard, L"Overwrite").Click();
    ComboBox(wizard).Choose(L"Window");
    TextBox(wizard, L"5.").SetText(L"40");
    Screenshot(L"wizard_capture_2", wizard);

    EXPECT_EQ(wizard.Go(L"Next"), L"Step 3 Back Next");
    const Button openImage(wizard, L"Open image file after capture");
    openImage.Click();
    wizard.Pick(L"Open", WriteScratchFile(
                             LR"(Programs for pictures\The newest version\With all its filters\paint.exe)"));
    EXPECT_FALSE(openImage.IsChecked());
    Screenshot(L"wizard_capture_3", wizard);
    EXPECT_EQ(wizard.Go(L"Next"), L"Overview Back Finish");
    EXPECT_THAT(LabelTexts(wizard), Contains(testing::EndsWith(L"paint.exe")));
    Screenshot(L"wizard_capture_4", wizard);

    wizard.Click(L"Back");
    openImage.Click();
    EXPECT_EQ(TextBox(wizard).Text(), L"");
    openImage.Click();
    wizard.Click(L"Next");
    EXPECT_THAT(LabelTexts(wizard), Contains(L"Start after capture: none"));

    wizard.Click(L"Back");
    openImage.Click();
    EXPECT_EQ(wizard.Go(L"Back"), L"Step 2 Next");
    wizard.Click(L"Next");
    wizard.Click(L"Next");
    wizard.Finish(L"Shot");
    EXPECT_THAT(Stored(L"Shot"),
                ElementsAre(L"3", L"Apps1=Command|Screen capture|Window|~shot.jpg|40|00:01:05|-|Yes",
                            L"Apps2=Start|~shot.jpg||~|Normal|00:00:01|No|-"));
}

}  // namespace
}  // namespace orvelta::test
