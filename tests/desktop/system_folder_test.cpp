// Items that name the system folder act on it as Explorer shows it, also from the 32-bit build on 64-bit
// Windows, where a 32-bit program that names it is sent to the folder of the 32-bit system files instead.

#include "tests/support/system_folder.h"

#include <windows.h>

#include <gmock/gmock.h>

#include <algorithm>

#include "common/base/paths.h"
#include "common/system/files.h"
#include "common/system/pictures.h"
#include "common/system/processes.h"
#include "common/system/system_paths.h"
#include "tests/desktop/runner/macros.h"
#include "tests/support/folders.h"
#include "tests/support/shortcut_file.h"

namespace orvelta::test {
namespace {

using namespace testing;

// What the system's own console shows as the processor and the programs folder.
std::wstring NativeSystemLine() {
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ? LR"(AMD64 C:\Program Files)"
                                                                         : LR"(x86 C:\Program Files)";
}

std::string ReadText(const std::wstring& path) {
    return ReadFileBytes(path).value_or("(none)");
}

// Parameters of the console that write into the output file what it sees as its processor and programs
// folder.
std::wstring ConsoleEcho(const wchar_t* output) {
    return Concat(L"/c echo %PROCESSOR_ARCHITECTURE% %ProgramFiles%> ", Quoted(ScratchPath(output)));
}

MacroItem Explorer(const std::wstring& command, const std::wstring& file, const std::wstring& target) {
    return {.module = L"Explorer", .file = file, .command = command, .target = target, .overwrite = L"Yes"};
}

// Leaves in the system folder only what it finds there at its start.
class SystemFolder : public Test {
protected:
    // Both the real entry and the one that a 32-bit program would be sent to.
    void RemoveAtEnd(const std::wstring& name) { left_.push_back(name); }

    std::wstring WriteReal(const std::wstring& name, std::string_view bytes) {
        RemoveAtEnd(name);
        if (!WriteFileBytes(InRealSystemFolder(name), bytes)) {
            Fail(L"Cannot write " + InRealSystemFolder(name));
        }
        return InSystemFolder(name);
    }

    ~SystemFolder() override {
        for (const std::wstring& name : left_) {
            RemoveTree(InRealSystemFolder(name));
            if (const std::optional<std::wstring> other = InRedirectedSystemFolder(name)) {
                RemoveTree(*other);
            }
        }
    }

private:
    std::vector<std::wstring> left_;
};

TEST_F(SystemFolder, ExplorerItemsDeleteCopyAndCreateWhereTheirPathsSay) {
    WriteReal(L"orvboth.txt", "real");
    if (const std::optional<std::wstring> other = InRedirectedSystemFolder(L"orvboth.txt")) {
        ASSERT_TRUE(WriteFileBytes(*other, "32-bit"));
    }
    WriteReal(L"orvonly.txt", "real");
    const std::wstring copied = WriteScratchFile(L"orvcopy.txt", "copied");
    RemoveAtEnd(L"orvcopy.txt");
    RemoveAtEnd(L"orvfolder");

    PlayToEnd({
        Explorer(L"Delete File", InSystemFolder(L"orvboth.txt"), L"Permanently delete"),
        Explorer(L"Delete File", InSystemFolder(L"orvonly.txt"), L"Permanently delete"),
        Explorer(L"Copy File", copied, AddBackslash(GetSystemFolder())),
        Explorer(L"New Folder", L"orvfolder", GetSystemFolder()),
    });

    EXPECT_FALSE(PathExists(InRealSystemFolder(L"orvboth.txt")));
    EXPECT_FALSE(PathExists(InRealSystemFolder(L"orvonly.txt")));
    EXPECT_EQ(ReadText(InRealSystemFolder(L"orvcopy.txt")), "copied");
    EXPECT_TRUE(FolderExists(InRealSystemFolder(L"orvfolder")));
    if (const std::optional<std::wstring> other = InRedirectedSystemFolder(L"orvboth.txt")) {
        EXPECT_EQ(ReadText(*other), "32-bit");
        EXPECT_FALSE(PathExists(*InRedirectedSystemFolder(L"orvcopy.txt")));
        EXPECT_FALSE(PathExists(*InRedirectedSystemFolder(L"orvfolder")));
    }
}

TEST_F(SystemFolder, ACaptureIsSavedWhereItsPathSays) {
    RemoveAtEnd(L"orvshot.bmp");
    PlayToEnd({{.module = L"Command",
                .file = L"Screen capture",
                .command = L"Screen",
                .target = InSystemFolder(L"orvshot.bmp"),
                .window = L"-",
                .overwrite = L"Yes"}});

    EXPECT_TRUE(FileExists(InRealSystemFolder(L"orvshot.bmp")));
    if (const std::optional<std::wstring> other = InRedirectedSystemFolder(L"orvshot.bmp")) {
        EXPECT_FALSE(PathExists(*other));
    }
}

// An item that starts a copy of the system's console, which only the real system folder holds, and has it
// write what the program sees as its processor and programs folder.
MacroItem ConsoleItem(const wchar_t* module, const std::wstring& program, const wchar_t* wait,
                      const wchar_t* window, const wchar_t* output, const std::wstring& folder = L"-") {
    return {.module = module,
            .file = program,
            .command = ConsoleEcho(output),
            .target = folder,
            .window = window,
            .wait = wait};
}

class SystemPrograms : public SystemFolder {
protected:
    SystemPrograms() {
        if (!CopyFileW(InRealSystemFolder(L"cmd.exe").c_str(), InRealSystemFolder(L"orvcmd.exe").c_str(),
                       FALSE)) {
            Fail(L"Cannot copy the console into " + InRealSystemFolder(L""));
        }
        RemoveAtEnd(L"orvcmd.exe");
    }

    // Each one has started as the program that a user would get by hand, with the environment that it gets.
    static void ExpectStarted(std::initializer_list<const wchar_t*> outputs) {
        const std::string expected = ToUtf8(NativeSystemLine()) + "\r\n";
        for (const wchar_t* output : outputs) {
            EXPECT_EVENTUALLY(ReadText(ScratchPath(output)), expected) << output;
        }
    }
};

TEST_F(SystemPrograms, ProgramItemsStartTheSystemFoldersOwnPrograms) {
    PlayToEnd({
        ConsoleItem(L"Start", InSystemFolder(L"orvcmd.exe"), L"No", L"Minimized", L"start.txt"),
        ConsoleItem(L"Start", InSystemFolder(L"orvcmd.exe"), L"Yes", L"Minimized", L"start waited.txt"),
        ConsoleItem(L"Main", InSystemFolder(L"orvcmd.exe"), L"Main", L"Minimized", L"main.txt"),
        ConsoleItem(L"Start", L"orvcmd.exe", L"No", L"Minimized", L"start by name.txt"),
        ConsoleItem(L"DOS", InSystemFolder(L"orvcmd.exe"), L"", L"Hide", L"console.txt"),
        ConsoleItem(L"DOS", L"orvcmd.exe", L"", L"Hide", L"console by name.txt"),
        ConsoleItem(L"DOS", L"cmd.exe", L"", L"Hide", L"cmd.txt"),
    });

    ExpectStarted({L"start.txt", L"start waited.txt", L"main.txt", L"start by name.txt", L"console.txt",
                   L"console by name.txt", L"cmd.txt"});
}

// However the path names the system folder, and through a shortcut, which a waited item waits for.
TEST_F(SystemPrograms, ProgramItemsFindTheSystemFolderHoweverThePathNamesIt) {
    const std::wstring shortcut = ScratchPath(L"orvcmd.lnk");
    WriteShortcut(shortcut, InSystemFolder(L"orvcmd.exe"), ConsoleEcho(L"shortcut.txt"));
    const std::wstring waitedShortcut = ScratchPath(L"orvcmd waited.lnk");
    WriteShortcut(waitedShortcut, InSystemFolder(L"orvcmd.exe"), ConsoleEcho(L"shortcut waited.txt"));
    const std::wstring windows = GetWindowsFolder();
    std::wstring forward = AddBackslash(windows) + LR"(Fonts\..\System32\.\orvcmd.exe)";
    std::ranges::replace(forward, L'\\', L'/');

    // The parameters are the shortcut's own.
    const auto viaShortcut = [](MacroItem item) {
        item.command.clear();
        return item;
    };

    PlayToEnd({
        ConsoleItem(L"Start", LR"(%windir%\System32\orvcmd.exe)", L"No", L"Minimized", L"variable.txt"),
        ConsoleItem(L"Start", LR"(\\?\)" + InSystemFolder(L"orvcmd.exe"), L"No", L"Minimized",
                    L"literal.txt"),
        ConsoleItem(L"Start", LR"(\\.\)" + InSystemFolder(L"orvcmd.exe"), L"No", L"Minimized", L"device.txt"),
        ConsoleItem(L"Start", LR"(System32\orvcmd.exe)", L"No", L"Minimized", L"relative.txt", windows),
        ConsoleItem(L"Start", forward, L"No", L"Minimized", L"steps.txt"),
        viaShortcut(ConsoleItem(L"Start", shortcut, L"No", L"Minimized", L"shortcut.txt")),
        viaShortcut(ConsoleItem(L"Start", waitedShortcut, L"Yes", L"Minimized", L"shortcut waited.txt")),
    });

    ExpectStarted({L"variable.txt", L"literal.txt", L"device.txt", L"relative.txt", L"steps.txt",
                   L"shortcut.txt", L"shortcut waited.txt"});
}

std::vector<DWORD> ExplorerProcesses() {
    std::vector<DWORD> ids;
    for (const RunningProcess& process : ListProcesses()) {
        if (EqualsNoCase(process.exeName, L"explorer.exe")) {
            ids.push_back(process.id);
        }
    }
    return ids;
}

// A 32-bit Explorer would show the other folder under the same name. Under Wine a 64-bit one started by a
// 32-bit program may take many seconds to show its window, so the test looks at the process.
TEST_F(SystemFolder, ExploreOpensItInTheSystemsOwnExplorer) {
    for (const std::wstring& folder : {GetSystemFolder(), std::wstring(LR"(%windir%\System32)")}) {
        SCOPED_TRACE(ToUtf8(folder));
        const std::vector<DWORD> earlier = ExplorerProcesses();
        PlayToEnd({Explorer(L"Explore", folder, folder)});

        const DWORD started = Await(L"an Explorer for the folder", [&] {
            for (const DWORD id : ExplorerProcesses()) {
                if (std::ranges::find(earlier, id) == earlier.end()) {
                    return id;
                }
            }
            return DWORD{0};
        });
        const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, started));
        BOOL wow64 = TRUE;
        ASSERT_TRUE(IsWow64Process(process.Get(), &wow64));
        EXPECT_FALSE(IsRedirected() && wow64);
    }
}

TEST_F(SystemFolder, ACycleShowsThePicturesOfTheFolderThatItNames) {
    RemoveAtEnd(L"orvpictures");
    ASSERT_TRUE(CreateFolders(InRealSystemFolder(L"orvpictures")));
    const std::optional<std::string> picture =
        ReadFileBytes(SourceFile(LR"(tests\desktop\resident\pictures\small.bmp)"));
    ASSERT_TRUE(picture && WriteFileBytes(InRealSystemFolder(LR"(orvpictures\small.bmp)"), *picture));
    const std::wstring wallpaper = GetWindowsDir() + L"OV Wallpaper.bmp";
    ASSERT_TRUE(RemoveFile(wallpaper));

    PlayToEnd({{.module = L"Cycle",
                .file = L"Cycle wallpapers",
                .command = L"Sort",
                .target = InSystemFolder(L"orvpictures"),
                .window = L"Auto",
                .delay = L"01:00:00",
                .wait = L"No",
                .overwrite = L"-"}});

    EXPECT_EVENTUALLY(ReadImageSize(wallpaper).width, 24);
}

// Without a look at its icon, which a 32-bit test on 64-bit Windows cannot see, the test cannot know when the
// watch begins, so it goes on changing the file until the target starts. The folder is named as it stands
// and with the prefix that hands a path to the file system as it is.
TEST_F(SystemFolder, AWatchSeesWhatAnotherProgramChangesThere) {
    RemoveAtEnd(L"orvwatched.txt");
    const Probe target(LR"(tools\target.exe)");
    for (const std::wstring& folder : {GetSystemFolder(), LR"(\\?\)" + GetSystemFolder()}) {
        SCOPED_TRACE(ToUtf8(folder));
        const size_t started = target.Starts().size();
        PlayToEnd({{.module = L"Watch",
                    .file = folder,
                    .command = L"Content changes...",
                    .target = target.Path(),
                    .window = L"-",
                    .delay = L"00:00:00",
                    .wait = L"No"}});
        const Program watch = WaitForProgram(L"watch.exe");

        std::string content;
        Await(L"the watch to start its target", [&] {
            content += 'x';
            std::ignore = WriteFileBytes(InRealSystemFolder(L"orvwatched.txt"), content);
            return target.Starts().size() > started;
        });
        EXPECT_EQ(watch.WaitForExit(), 0U);
    }
}

}  // namespace
}  // namespace orvelta::test
