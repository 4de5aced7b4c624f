#include <gmock/gmock.h>

#include "build_settings.h"
#include "common/store/machine_copy.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "tests/desktop/editor/editor_driver.h"
#include "tests/support/probe/records.h"

// The commands that lead out of the editor.
namespace orvelta::test {
namespace {

void HandleWith(const Probe& handler, const std::wstring& type) {
    ASSERT_TRUE(DeleteRegKeyTree(HKEY_CLASSES_ROOT, type + LR"(\shell)"));
    ASSERT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, type + LR"(\shell\open\command)", L"",
                               Quoted(handler.Path()) + L" %1"));
}

TextList Opened(const Probe& handler) {
    TextList opened;
    for (const ProbeStart& start : handler.Starts()) {
        opened.push_back(Unquoted(start.arguments));
    }
    return opened;
}

TEST(EditorLinks, AddressesAndTheTasksFolderOpenThroughTheShell) {
    const Probe handler;
    const std::wstring homePage = kHomePage;
    const std::wstring mail = Concat(L"mailto:", kSupportAddress, L"?subject=Orvelta Support");
    for (const std::wstring& type : TextList{Split(homePage, L":").front(), L"mailto", L"Folder"}) {
        HandleWith(handler, type);
    }
    ASSERT_TRUE(CreateFolders(GetTasksFolder()));
    const Editor editor;

    TextList expected;
    for (const auto& [command, target] : std::initializer_list<std::pair<TextList, std::wstring>>{
             {{L"Help", L"Web"}, homePage},
             {{L"Help", L"Email Support"}, mail},
             {{L"Tools", L"Scheduled", L"Open Scheduled Tasks"}, GetTasksFolder()}}) {
        editor.Command(command);
        expected.push_back(target);
        EXPECT_EVENTUALLY(Opened(handler), expected);
    }
    for (const auto& [link, target] : {std::pair(homePage, homePage), {kSupportAddress, mail}}) {
        editor.Command({L"Help", L"About"});
        const Window about = WaitForWindow(L"About");
        Screenshot(L"about", about);
        Label(about, link).RealClick({10, 5});
        about.WaitUntilGone();
        expected.push_back(target);
        EXPECT_EVENTUALLY(Opened(handler), expected);
    }
}

TEST(EditorLinks, HelpAndFaqOpenTheViewerWhichEndsWithTheEditor) {
    for (const wchar_t* entry : {L"Help", L"FAQ"}) {
        const Editor editor;
        editor.Command({L"Help", entry});
        WaitForWindowThat(L"the help viewer",
                          [](const Window& window) { return window.ClassName() == L"HH Parent"; });
        editor.Close();
        EXPECT_EQ(editor.Process().WaitForExit(), 0U);
    }
}

TEST(EditorLinks, CheckForUpdateStartsTheUpdateProgram) {
    const Probe update;
    ASSERT_TRUE(CopyFileW(update.Path().c_str(), Installed(L"update.exe").c_str(), FALSE));
    const Editor editor;
    editor.Command({L"Help", L"Check for Update"});
    EXPECT_TRUE(WaitFor([] { return FileExists(Installed(L"update.exe") + probe::kEventsSuffix); }));
}

}  // namespace
}  // namespace orvelta::test
