#include "common/store/ftp_profile.h"
#include "common/store/settings.h"
#include "tests/desktop/editor/task_editing.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ChoiceEditing : public TaskEditing {
protected:
    void ExpectEachSavedUnchanged(const std::wstring& caption, const TextList& lines) {
        std::vector<MacroItem> items;
        std::ranges::transform(lines, std::back_inserter(items), ItemOf);
        Start(items);
        const TextList before = Stored();
        for (size_t row = 0; row < items.size(); ++row) {
            OpenToEdit(row, caption);
            Photograph(Concat(caption, L"-edit-", items[row].command));
            ClickToClose(L"Save");
        }
        EXPECT_EQ(Stored(), before);
    }
};

using ExplorerEditor = ChoiceEditing;

TEST_F(ExplorerEditor, EveryPanelShowsItsItemAndSavesItUnchanged) {
    ASSERT_TRUE(WriteFtpProfile({.name = L"First"}) && WriteFtpProfile({.name = L"Site"}));
    ExpectEachSavedUnchanged(
        L"Explorer", {
                         L"Explorer|C:\\a.txt|Move File|C:\\b\\|Show progress|00:00:05|-|Make Unique",
                         L"Explorer|C:\\Old|Delete Folder|Permanently delete|Show progress|00:00:00|-|-",
                         L"Explorer|C:\\a.txt|Rename File|C:\\b.txt|-|00:00:00|-|-",
                         L"Explorer|C:\\Work|Explore|C:\\Work|Normal|00:00:00|-|-",
                         L"Explorer|Reports|New Folder|C:\\Work|-|00:00:00|-|-",
                         L"Explorer|C:\\a.zip|FTP - Download|pub/a.zip|Balloon|00:00:00|Alert & Wait|Site",
                     });
}

TEST_F(ExplorerEditor, PickersFillThePanelWhichKeepsItsInputs) {
    const std::wstring file = WriteScratchFile(L"a.txt");
    OpenToAdd(L"Explorer");
    Photograph(L"Explorer-add");
    Click(L"Add and Close");
    EXPECT_FALSE(IsMessageShown());

    Choices(L"1.").Choose(L"Copy File");
    Click(L"Source");
    FileDialog().Choose(file);
    ExpectRefusal(L"Add", L"Please, select both source and target!");
    Click(L"Target");
    FolderDialog().Choose(L"C:\\windows");
    Click(L"Make unique");
    Click(L"Overwrite");
    Photograph(L"Explorer-add-copy");

    Choices(L"1.").Choose(L"Rename File");
    Click(L"Open");
    FileDialog().Choose(file);
    EXPECT_EVENTUALLY(Box(L"4.").Text(), file);

    Choices(L"1.").Choose(L"Move File");
    Click(L"Add");
    EXPECT_THAT(Stored(),
                ElementsAre(Concat(L"Apps1=Explorer|", file, L"|Move File|C:\\windows\\|-|00:00:00|-|Yes")));
    EXPECT_EQ(Box(L"3.").Text(), L"");
    EXPECT_FALSE(Button(dialog, L"Overwrite").IsChecked());
}

TEST_F(ExplorerEditor, ProfilesAreMadeChangedAndDeleted) {
    OpenToAdd(L"Explorer");
    Choices(L"1.").Choose(L"FTP - Upload");
    Click(L"Edit");
    EXPECT_EQ(AnswerMessage(), L"You don't have any profile yet. Press Ok to create one.");
    const Window explorer = std::exchange(dialog, WaitForWindow(L"FTP profiles"));
    Box(L"Profile's name").SetText(L"Site");
    Box(L"Port").SetText(L"2a1x21");
    Box(L"Password").SetText(L"til~de");
    Click(L"Mask");
    EXPECT_TRUE(Box(L"Password").IsMasked());
    EXPECT_TRUE(ReadSettingFlag(Setting::Mask));
    Photograph(L"ftp-profile-new");
    Click(L"Save");
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"can't be stored"));
    EXPECT_THAT(ListFtpProfiles(), IsEmpty());
    Box(L"Password").SetText(L"secret");
    Press(VK_RETURN);
    dialog.WaitUntilGone();
    EXPECT_EQ(ReadFtpProfile(L"Site"), (FtpProfile{.name = L"Site", .port = L"2121", .password = L"secret"}));

    Button(explorer, L"Edit").Click();
    dialog = WaitForWindow(L"FTP profiles");
    Box(L"Profile's name").SetText(L"Twin");
    Click(L"Anonymous");
    Photograph(L"ftp-profile-edit");
    ClickToClose(L"Save");
    EXPECT_EQ(ReadFtpProfile(L"Twin").value().user, L"Anonymous");

    dialog = explorer;
    EXPECT_EVENTUALLY(Choices(L"3.").Text(), L"Twin");
    Box(L"4.").SetText(L"C:\\a.zip");
    Box(L"Remote").SetText(L"a.zip");
    Photograph(L"Explorer-add-ftp");
    Click(L"Add");
    Click(L"Delete");
    EXPECT_EQ(AnswerMessage(IDYES), L"Delete Twin profile?");
    EXPECT_EVENTUALLY(Choices(L"3.").Entries(), ElementsAre(L"Site"));
    ClickToClose(L"Cancel");

    editor->EditRow(0);
    EXPECT_EQ(AnswerMessage(),
              L"The profile used in current macro was deleted! The macro will not execute the FTP command.");
    EXPECT_EQ(ComboBox(WaitForWindow(L"Explorer"), L"3.").Text(), L"Site");
}

using SettingsEditor = ChoiceEditing;

TEST_F(SettingsEditor, EveryPanelShowsItsItemAndSavesItUnchanged) {
    const std::wstring picture = SourceFile(L"tests/common/system/pictures/baseline.jpg");
    ExpectEachSavedUnchanged(
        L"More settings", {
                              L"Command|Alert|Skip item|Two\r\nlines|-|00:00:00|-|-",
                              Concat(L"Command|Change wallpaper|Wallpaper|", picture, L"|Tile|00:00:00|-|-"),
                              L"Cycle|Cycle wallpapers|Random|C:\\P|Stretch|00:10:00|No|Show Balloon|Skip",
                              L"Command|Delay (hr:min:sec)|Delay|-|-|00:00:09|-|-",
                              L"Command|CD Drive|Close|E:|-|00:00:00|-|-",
                              L"Command|Free RAM|Free RAM|None|-|00:00:00|-|-",
                              L"Command|Minimize all windows|Minimize|All windows|-|00:00:00|-|-",
                              L"Command|Screen capture|Window|C:\\a.jpg|40|00:00:00|-|Yes",
                              L"Command|Shutdown|Force|-|-|00:00:00|-|-",
                          });
}

TEST_F(SettingsEditor, OnlyADelayItemLeavesItsDelayInTheBoxes) {
    OpenToAdd(L"More settings");
    EXPECT_FALSE(HasLabel(dialog, L"2."));
    Photograph(L"More settings-add");
    Choices(L"1.").Choose(L"Delay (hour:minute:second)");
    ExpectRefusal(L"Add", L"Please, configure a delay!");
    Box(L"2.", 2).SetText(L"7");
    Click(L"Add");
    EXPECT_EQ(Choices(L"1.").Text(), L"Select Setting");

    Choices(L"1.").Choose(L"Screen capture");
    EXPECT_FALSE(Box(L"6.").IsEnabled());
    Click(L"Save as");
    FileDialog().Choose(ScratchPath(L"shot"));
    Box(L"6.").SetText(L"250");
    Click(L"Add");

    Choices(L"1.").Choose(L"Cycle wallpapers");
    EXPECT_EQ(Box(L"2. Cycle interval", 1).Text(), L"5");
    EXPECT_THAT(Stored(),
                ElementsAre(HasSubstr(L"|00:00:07|"), HasSubstr(ScratchPath(L"shot.jpg|100|00:00:07|"))));
}

TEST_F(SettingsEditor, AWallpaperGetsItsPositionAndAPreview) {
    const auto previewColor = [this] {
        const RECT label = Label(dialog, L"Preview").Bounds();
        return GetPixel(ScreenDcHandle(GetDC(nullptr)).Get(), CentreOf(label).x, label.bottom + 70);
    };
    OpenToAdd(L"More settings");
    Choices(L"1.").Choose(L"Change wallpaper");
    Box(L"3.").SetText(L"C:\\missing.jpg");
    EXPECT_EQ(AnswerMessage(), L"Image not found!");
    ExpectRefusal(L"Add", L"Please, select a file!");

    Click(L"Open");
    FileDialog().Choose(SourceFile(L"tests/common/system/pictures/baseline.jpg"));
    EXPECT_EVENTUALLY(Button(dialog, L"Center").IsChecked(), true);
    EXPECT_EVENTUALLY(previewColor(), testing::Ne(GetSysColor(COLOR_APPWORKSPACE)));
    Click(L"Tile");
    Photograph(L"More settings-add-wallpaper");

    Click(L"Open");
    FileDialog().Choose(WriteScratchFile(L"broken.jpg", "no picture"));
    Click(L"Tile");
    EXPECT_EVENTUALLY(previewColor(), GetSysColor(COLOR_APPWORKSPACE));
}

TEST_F(SettingsEditor, APasswordItemStaysLockedUntilItsPasswordIsTyped) {
    OpenToAdd(L"More settings");
    Choices(L"1.").Choose(L"Password");
    Box(L"3.").SetText(L"til~de");
    Click(L"Add");
    EXPECT_THAT(AnswerMessage(), HasSubstr(L"can't be stored"));
    Box(L"3.").SetText(L"Secret");
    Photograph(L"More settings-add-password");
    ClickToClose(L"Add and Close");
    EXPECT_THAT(editor->Tasks(), ElementsAre(L"The password is: ******"));

    OpenToEdit(0, L"More settings");
    Photograph(L"More settings-edit-password");
    EXPECT_TRUE(Box(L"3. To edit").HasFocus());
    Type(L"secret");
    Press(VK_RETURN);
    EXPECT_EQ(AnswerMessage(), L"Wrong password!");
    ExpectRefusal(L"Save", L"Please, enter a password!");
    Box(L"3. To edit").SetText(L"Secret");
    Press(VK_RETURN);
    Type(L"new");
    Press(VK_RETURN);
    dialog.WaitUntilGone();
    EXPECT_EQ(ReadItemPassword(StoredMacro(L"Daily").ReadItems().at(0)), L"new");
}

}  // namespace
}  // namespace orvelta::test
