#include "common/store/pointer_file.h"
#include "tests/desktop/editor/wizard_driver.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(WizardFrame, TheKeyboardAloneFinishesAWizard) {
    const Editor editor;
    const Wizard wizard(editor, L"Screen Capture");
    Press(VK_RETURN);
    const FileDialog dialog;
    dialog.Choose(MacroFilePath(L"Shot"));
    dialog.WaitUntilGone();
    const auto tab = [](int times) {
        for (; times > 0; --times) {
            Press(VK_TAB);
        }
    };
    EXPECT_EVENTUALLY(Button(wizard, L"New macro").HasFocus(), true);
    tab(2);
    Press(VK_RETURN);
    tab(4);
    Type(LR"(C:\shot.BMP)");
    tab(4);
    Press(VK_RETURN);
    tab(2);
    Type(LR"(C:\Tools\viewer)");
    tab(2);
    Press(VK_RETURN);
    Press(VK_RETURN);
    wizard.ExpectDone(L"Shot");
    EXPECT_THAT(
        Stored(L"Shot"),
        ElementsAre(L"3", LR"(Apps1=Command|Screen capture|Screen|C:\shot.BMP|-|00:00:00|-|Make Unique)",
                    LR"(Apps2=Start|C:\Tools\viewer||C:\Tools\|Normal|00:00:03|No|-)"));
}

TEST(WizardFrame, ClosingBeforeFinishLeavesNoTrace) {
    StoreMacroFile(L"Daily", {EndItem(L"old")});
    const TextList before = Stored(L"Daily");
    const Editor editor(MacroFilePath(L"Daily"));
    const std::function<void(const Wizard&)> ways[] = {[](const Wizard& wizard) { wizard.Click(L"Cancel"); },
                                                       [](const Wizard& wizard) { wizard.Close(); },
                                                       [](const Wizard&) { Press(VK_ESCAPE); }};
    for (const auto& close : ways) {
        const Wizard wizard(editor, L"Screen Capture");
        wizard.Pick(L"New macro", MacroFilePath(L"Fresh"));
        wizard.OverwriteMacro(L"Daily");
        CaptureTo(wizard, L"shot.jpg");
        close(wizard);
        wizard.WaitUntilGone();

        EXPECT_THAT(FolderEntries(ScratchFolder()), ElementsAre(L"Daily.ovx"));
        EXPECT_EQ(GetFile(MacroFilePath(L"Daily")), L"Daily");
        EXPECT_THAT(ListMacroNames(), ElementsAre(L"Daily"));
        EXPECT_EQ(Stored(L"Daily"), before);
    }
}

TEST(WizardFrame, AnUnsavedMacroThatIsGivenUpLastsUntilFinish) {
    const Editor editor;
    ASSERT_TRUE(StoredMacro(kScratchMacro).AddItem(EndItem(L"draft")));
    editor.Command({L"Edit", L"Cancel"});
    const auto open = [&] {
        editor.Command({L"Tools", L"Wizards", L"Screen Capture"});
        EXPECT_EQ(AnswerMessage(IDNO), L"Save current Macro?");
        return Wizard(L"Screen Capture");
    };
    open().Click(L"Cancel");
    EXPECT_THAT(StoredMacro(kScratchMacro).ReadItems(), testing::SizeIs(1));

    const Wizard wizard = open();
    wizard.NameMacro(L"Shot");
    CaptureTo(wizard, ScratchPath(L"shot.jpg"));
    wizard.Finish(L"Shot");
    EXPECT_THAT(ListMacroNames(), ElementsAre(L"Shot"));
    EXPECT_THAT(editor.Tabs().Captions(), ElementsAre(L"Shot.ovx"));
}

TEST(WizardFrame, AFailedFinishKeepsTheOlderMacroAndOffersAnotherFile) {
    const Editor editor(StoreMacroFile(L"Daily", {EndItem(L"old")}));
    const TextList before = Stored(L"Daily");
    const Wizard wizard(editor, L"Screen Capture");
    wizard.OverwriteMacro(L"Daily");
    CaptureTo(wizard, ScratchPath(L"shot.jpg"));
    const KernelHandle lock(CreateFileW(MacroFilePath(L"Daily").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr));

    wizard.Click(L"Finish");
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"could not be written"));
    FileDialog().Cancel();
    EXPECT_EVENTUALLY(wizard.State(), L"Overview Back Finish");

    wizard.Click(L"Finish");
    AnswerMessage();
    FileDialog().Choose(MacroFilePath(L"Other"));
    wizard.ExpectDone(L"Other");
    EXPECT_EQ(Stored(L"Daily"), before);
    EXPECT_THAT(
        Stored(L"Other"),
        ElementsAre(L"3", L"Apps1=Command|Screen capture|Screen|~shot.jpg|85|00:00:00|-|Make Unique"));
}

}  // namespace
}  // namespace orvelta::test
