// The editor's file and folder dialogs show and choose the system folder as Explorer shows it, also from the
// 32-bit build on 64-bit Windows, where a 32-bit program that names it is sent to the folder of the 32-bit
// system files.

#include "tests/support/system_folder.h"

#include <gmock/gmock.h>
#include <shlobj.h>

#include <tuple>

#include "common/base/paths.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/system_paths.h"
#include "tests/desktop/editor/task_editing.h"
#include "tests/support/lists.h"

namespace orvelta::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A file or folder that only the real system folder holds, and a file that only the folder of the 32-bit
// system files holds where there is one; all are removed at the end.
class SystemFolderEntries : public TaskEditing {
protected:
    static constexpr wchar_t kMacro[] = L"orvonly.ovx";
    static constexpr wchar_t kFolder[] = L"orvonlydir";
    static constexpr wchar_t kRedirectedMacro[] = L"orvwow.ovx";

    SystemFolderEntries() {
        const std::optional<std::string> bytes = ReadFileBytes(StoreMacroFile(L"Only", {EndItem(L"a")}));
        if (!bytes || !WriteFileBytes(InRealSystemFolder(kMacro), *bytes) ||
            !CreateDirectoryW(InRealSystemFolder(kFolder).c_str(), nullptr)) {
            Fail(L"Cannot write into " + InRealSystemFolder(L""));
        }
        if (const auto redirected = InRedirectedSystemFolder(kRedirectedMacro)) {
            if (!WriteFileBytes(*redirected, *bytes)) {
                Fail(L"Cannot write " + *redirected);
            }
        }
    }
    ~SystemFolderEntries() override {
        for (const wchar_t* name : {kMacro, kRedirectedMacro, L"orvsaved.ovx"}) {
            std::ignore = RemoveFile(InRealSystemFolder(name));
            if (const auto redirected = InRedirectedSystemFolder(name)) {
                std::ignore = RemoveFile(*redirected);
            }
        }
        RemoveDirectoryW(InRealSystemFolder(kFolder).c_str());
    }

    // What the dialog lists is the real folder's.
    static void ExpectTheRealFolder(const FileDialog& dialog) {
        EXPECT_EVENTUALLY(ListView(dialog).Column(), Contains(StartsWith(L"orvonly")));
        if (IsRedirected()) {
            EXPECT_THAT(ListView(dialog).Column(), Not(Contains(StartsWith(L"orvwow"))));
        }
    }

    static std::wstring SystemFolderWithBackslash() { return AddBackslash(GetSystemFolder()); }

    // As a user types a folder's whole path; the dialog lists each folder that it goes to in a new list.
    static void GoTo(const FileDialog& dialog, const std::wstring& folder) {
        const HWND before = ListView(dialog).Handle();
        dialog.Type(folder);
        std::ignore = Await(L"the list of " + folder, [&] { return ListView(dialog).Handle() != before; });
    }
};

TEST_F(SystemFolderEntries, TheOpenDialogListsTheRealFolderAndGivesItsName) {
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "went into it from the Windows folder" : "started in it");
        SaveLastFolder(byName ? AddBackslash(GetWindowsFolder()) : SystemFolderWithBackslash());
        const Editor opening;
        opening.Activate();
        ToolBar(opening).Click(L"Open");

        const FileDialog dialog;
        EXPECT_EQ(dialog.Caption(), L"Open a Macro");
        if (byName) {
            // The dialog lists each folder that it goes to in a new list.
            const HWND windowsFolder = ListView(dialog).Handle();
            dialog.Choose(GetSystemFolder());
            std::ignore = Await(L"the list of the system folder",
                                [&] { return ListView(dialog).Handle() != windowsFolder; });
            if (IsRedirected()) {
                EXPECT_EVENTUALLY(dialog.FileName(), L"");
            }
        }
        ExpectTheRealFolder(dialog);
        Screenshot(byName ? L"dialog_system_folder_by_name" : L"dialog_system_folder", dialog);
        if (!byName) {
            dialog.Choose(kRedirectedMacro);
            const MessageDialog box;
            Screenshot(L"dialog_system_folder_not_there", box);
            box.Answer(IDOK);
            EXPECT_THAT(box.Message(), HasSubstr(L"does not exist"));
        }
        // By its name in the folder shown, or by its whole path.
        dialog.Choose(byName ? std::wstring(kMacro) : InSystemFolder(kMacro));

        EXPECT_EVENTUALLY(opening.Caption(), EndsWith(InSystemFolder(kMacro)));
        EXPECT_EQ(LoadLastFolder(), SystemFolderWithBackslash());
        opening.Exit();
    }
}

// A relative name is taken inside the folder that the dialog shows, also after a typed whole path took it
// there, and a folder's name goes into that folder.
TEST_F(SystemFolderEntries, TheOpenDialogTakesATypedNameInsideTheFolderThatItShows) {
    const std::wstring beside = ScratchPath(LR"(orvsub\sysm.ovx)");
    ASSERT_TRUE(CreateFolders(GetParentFolder(beside)) &&
                WriteFileBytes(beside, *ReadFileBytes(InRealSystemFolder(kMacro))));
    // As a user may type them, in other letters than Windows gives.
    const std::wstring windowsFolder = ToUpper(GetWindowsFolder());
    const std::wstring systemFolder = ToUpper(GetFileName(GetSystemFolder()));
    struct Case {
        std::wstring folder;
        std::wstring name;
        std::wstring opened;
        bool isFolder = false;
    };
    const Case cases[] = {
        {windowsFolder, systemFolder + L'\\' + kMacro, InSystemFolder(kMacro)},
        {ScratchFolder(), LR"(orvsub\sysm.ovx)", beside},
        {windowsFolder, systemFolder, InSystemFolder(kMacro), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        SaveLastFolder(L"");
        const Editor opening;
        opening.Activate();
        ToolBar(opening).Click(L"Open");
        const FileDialog dialog;
        GoTo(dialog, c.folder);
        if (c.isFolder) {
            const HWND before = ListView(dialog).Handle();
            dialog.Type(c.name);
            std::ignore =
                Await(L"the list of " + c.name, [&] { return ListView(dialog).Handle() != before; });
            // The other builds' dialog under Wine leaves the name there, Windows' takes it out.
            if (IsRedirected()) {
                EXPECT_EVENTUALLY(dialog.FileName(), L"");
            }
            ExpectTheRealFolder(dialog);
            Screenshot(L"dialog_system_folder_by_relative_name", dialog);
            dialog.Choose(kMacro);
        } else {
            dialog.Type(c.name);
        }
        // In the letters that the user typed.
        EXPECT_EVENTUALLY(ToLower(opening.Caption()), EndsWith(ToLower(c.opened)));
        opening.Exit();
    }
}

// Both builds, wherever the editor was started from.
TEST_F(SystemFolderEntries, WithNoLastFolderStoredTheOpenDialogStartsInTheDocuments) {
    const std::wstring documented = AddBackslash(GetSpecialFolder(CSIDL_PERSONAL)) + L"orvdocs.ovx";
    ASSERT_TRUE(WriteFileBytes(documented, *ReadFileBytes(InRealSystemFolder(kMacro))));
    const Editor opening;
    opening.Activate();
    ASSERT_EQ(LoadLastFolder(), L"");
    ToolBar(opening).Click(L"Open");
    const FileDialog dialog;
    EXPECT_EVENTUALLY(ListView(dialog).Column(), Contains(StartsWith(L"orvdocs")));
    Screenshot(L"dialog_open_without_last_folder", dialog);
    dialog.Choose(L"orvdocs.ovx");
    EXPECT_EVENTUALLY(opening.Caption(), EndsWith(documented));
    opening.Exit();
    std::ignore = RemoveFile(documented);
}

TEST_F(SystemFolderEntries, TheSaveDialogAsksBeforeAFileOfTheRealFolderAndWritesThere) {
    SaveLastFolder(SystemFolderWithBackslash());
    Start();
    editor->Command({L"File", L"Save As..."});
    const FileDialog dialog;
    ExpectTheRealFolder(dialog);
    Screenshot(L"dialog_system_folder_save", dialog);
    dialog.Choose(kMacro);
    const MessageDialog box;
    Screenshot(L"dialog_system_folder_replace", box);
    box.Answer(IDNO);
    EXPECT_THAT(box.Message(), HasSubstr(L"already exists"));
    EXPECT_TRUE(dialog.IsVisible());

    dialog.Choose(L"orvsaved.ovx");
    dialog.WaitUntilGone();
    EXPECT_EVENTUALLY(editor->Caption(), EndsWith(InSystemFolder(L"orvsaved.ovx")));
    EXPECT_TRUE(FileExists(InRealSystemFolder(L"orvsaved.ovx")));
    if (const auto redirected = InRedirectedSystemFolder(L"orvsaved.ovx")) {
        EXPECT_FALSE(FileExists(*redirected));
    }
}

TEST_F(SystemFolderEntries, TheSaveDialogTakesATypedNameInsideTheFolderThatItShows) {
    Start();
    editor->Command({L"File", L"Save As..."});
    const FileDialog dialog;
    GoTo(dialog, GetWindowsFolder());
    dialog.Type(GetFileName(GetSystemFolder()) + LR"(\orvsaved.ovx)");
    dialog.WaitUntilGone();
    EXPECT_EVENTUALLY(ToLower(editor->Caption()), EndsWith(ToLower(InSystemFolder(L"orvsaved.ovx"))));
    EXPECT_TRUE(FileExists(InRealSystemFolder(L"orvsaved.ovx")));
}

TEST_F(SystemFolderEntries, TheFolderPickerGivesAFolderThatOnlyTheRealFolderHolds) {
    OpenToAdd(L"Start application or file");
    Click(L"Start in");
    const FolderDialog picker;
    Screenshot(L"dialog_system_folder_picker", picker);
    picker.Choose(InSystemFolder(kFolder));
    EXPECT_EVENTUALLY(Box(L"2.").Text(), InSystemFolder(kFolder));
    ClickToClose(L"Cancel");
}

// Only this build's picker has a name box; it starts on the desktop.
TEST_F(SystemFolderEntries, TheFolderPickerTakesATypedNameInsideTheFolderThatItShows) {
    if (!IsRedirected()) {
        GTEST_SKIP() << "The folder tree takes no typed name";
    }
    const std::wstring picked = AddBackslash(GetSpecialFolder(CSIDL_DESKTOPDIRECTORY)) + L"orvpicked";
    ASSERT_TRUE(CreateFolders(picked));
    OpenToAdd(L"Start application or file");
    Click(L"Start in");
    FolderDialog().Choose(L"orvpicked");
    EXPECT_EVENTUALLY(Box(L"2.").Text(), picked);
    ClickToClose(L"Cancel");
    RemoveDirectoryW(picked.c_str());
}

}  // namespace
}  // namespace orvelta::test
