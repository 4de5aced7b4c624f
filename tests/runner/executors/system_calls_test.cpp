// What no test desktop can show is checked at the call that would make Windows do it.

#include <windows.h>

#include <gmock/gmock.h>
#include <mmsystem.h>
#include <psapi.h>
#include <shellapi.h>

#include <functional>
#include <span>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/pictures.h"
#include "runner/executors/explorer_item.h"
#include "runner/executors/input_items.h"
#include "runner/executors/setting_item.h"
#include "tests/runner/fake_run_host.h"
#include "tests/support/folders.h"

namespace orvelta::runner {
namespace {

using namespace std::chrono_literals;
using namespace testing;

struct FileOperation {
    std::wstring from;
    std::wstring to;
    unsigned flags = 0;
};

struct Calls {
    TextList mediaCommands;
    std::vector<UINT> shutdowns;
    bool shutdownWasPrivileged = false;
    // A release is the negative of its key.
    std::vector<int> keys;
    DWORD mouseEvents = 0;
    std::function<void()> onPrintScreen = [] {};
    std::vector<FileOperation> fileOperations;
} calls;

bool HoldsShutdownPrivilege() {
    KernelHandle token;
    PRIVILEGE_SET wanted{.PrivilegeCount = 1};
    BOOL held = FALSE;
    return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) &&
           LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privilege[0].Luid) &&
           PrivilegeCheck(token.Get(), &wanted, &held) && held;
}

MCIERROR WINAPI NoteMediaCommand(LPCWSTR command, LPWSTR, UINT, HWND) {
    calls.mediaCommands.emplace_back(command);
    return 0;
}

BOOL WINAPI NoteShutdown(UINT flags, DWORD) {
    calls.shutdowns.push_back(flags);
    calls.shutdownWasPrivileged = HoldsShutdownPrivilege();
    return TRUE;
}

UINT WINAPI NoteInput(UINT count, INPUT* inputs, int) {
    for (const INPUT& input : std::span(inputs, count)) {
        if (input.type == INPUT_MOUSE) {
            calls.mouseEvents |= input.mi.dwFlags;
            continue;
        }
        calls.keys.push_back(input.ki.dwFlags & KEYEVENTF_KEYUP ? -input.ki.wVk : input.ki.wVk);
        if (calls.keys.back() == VK_SNAPSHOT) {
            calls.onPrintScreen();
        }
    }
    return count;
}

int WINAPI NoteFileOperation(SHFILEOPSTRUCTW* request) {
    calls.fileOperations.push_back({request->pFrom, request->pTo ? request->pTo : L"", request->fFlags});
    return 0;
}

}  // namespace

// The linker takes these in place of the import table's entries. A 32-bit build decorates their names with an
// underscore and the bytes of the arguments, and without the right name the real function would be called.
#ifdef _WIN64
#define IMPORT_SLOT(function, argumentBytes) asm("__imp_" #function)
#else
#define IMPORT_SLOT(function, argumentBytes) asm("__imp__" #function "@" #argumentBytes)
#endif
auto* mediaSlot IMPORT_SLOT(mciSendStringW, 16) = NoteMediaCommand;
auto* shutdownSlot IMPORT_SLOT(ExitWindowsEx, 8) = NoteShutdown;
auto* inputSlot IMPORT_SLOT(SendInput, 12) = NoteInput;
auto* fileOperationSlot IMPORT_SLOT(SHFileOperationW, 4) = NoteFileOperation;

namespace {

class SystemCalls : public Test {
protected:
    SystemCalls() { calls = {}; }

    test::FakeRunHost host;
};

TEST_F(SystemCalls, TheDoorOfTheNamedDriveOpensAndCloses) {
    RunSettingItem({.command = L"Eject", .target = L"E: [Music]"}, host);
    RunSettingItem({.command = L"Eject", .target = L""}, host);
    RunSettingItem({.command = L"Close", .target = L"F:"}, host);

    EXPECT_THAT(calls.mediaCommands,
                ElementsAre(L"open E: type cdaudio alias DriveE wait", L"set DriveE door open",
                            L"open F: type cdaudio alias DriveF wait", L"set DriveF door open",
                            L"set DriveF door closed", L"close DriveF"));
}

TEST_F(SystemCalls, MinimizeAllReleasesBothKeys) {
    RunSettingItem({.command = L"Minimize"}, host);

    EXPECT_THAT(calls.keys, ElementsAre(VK_LWIN, 'M', -'M', -VK_LWIN));
}

TEST_F(SystemCalls, AClickStaysAClickForALeftHandedUser) {
    SwapMouseButton(TRUE);
    RunMouseItem({.command = L"Click"}, host);
    SwapMouseButton(FALSE);

    EXPECT_EQ(calls.mouseEvents & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN),
              DWORD{MOUSEEVENTF_RIGHTDOWN});
}

// Only pages that have been written to raise it.
SIZE_T PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PeakWorkingSetSize
                                                                                 : 0;
}

TEST_F(SystemCalls, FreeingMemoryFillsTheBlocksOfItsLevelAndNoneOnlyWaits) {
    constexpr SIZE_T kLowestLevelBytes = 101 * 250'000 * sizeof(wchar_t);
    const SIZE_T before = PeakWorkingSet();

    RunSettingItem({.command = L"Free RAM", .target = L"None", .delay = L"2"}, host);
    EXPECT_LT(PeakWorkingSet() - before, kLowestLevelBytes / 4);
    EXPECT_THAT(host.delays, ElementsAre(2s));

    RunSettingItem({.command = L"Free RAM", .target = L"Lowest (fastest)"}, host);
    EXPECT_THAT(PeakWorkingSet() - before,
                AllOf(Gt(kLowestLevelBytes * 9 / 10), Lt(kLowestLevelBytes * 3 / 2)));
}

TEST_F(SystemCalls, ShutdownIsAskedForWithThePrivilegeEnabled) {
    ASSERT_FALSE(HoldsShutdownPrivilege());

    RunSettingItem({.command = L"Default"}, host);
    EXPECT_TRUE(calls.shutdownWasPrivileged);
    RunSettingItem({.command = L"Force"}, host);

    EXPECT_THAT(calls.shutdowns, ElementsAre(EWX_SHUTDOWN | EWX_FORCEIFHUNG, EWX_SHUTDOWN | EWX_FORCE));
}

TEST_F(SystemCalls, APasswordThatSpellsAnOperationIsOnlyAPassword) {
    RunSettingItem({.file = L"Password", .command = L"Eject", .target = L"E:"}, host);
    RunSettingItem({.file = L"Password", .command = L"Force"}, host);

    EXPECT_THAT(host.passwordsAsked, ElementsAre(L"Eject", L"Force"));
    EXPECT_THAT(calls.mediaCommands, IsEmpty());
    EXPECT_THAT(calls.shutdowns, IsEmpty());
}

TEST_F(SystemCalls, ACaptureTakesThePictureThatPrintScreenPutsOnTheClipboard) {
    calls.onPrintScreen = [] {
        const ScreenDcHandle screen(GetDC(nullptr));
        ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard());
        SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(screen.Get(), 33, 22));
        CloseClipboard();
    };
    const std::wstring shot = test::ScratchPath(L"shot.bmp");

    RunSettingItem({.command = L"Screen", .target = shot, .overwrite = L"Yes"}, host);

    EXPECT_EQ(ReadImageSize(shot).width, 33);
    EXPECT_THAT(calls.keys, ElementsAre(VK_SNAPSHOT, -VK_SNAPSHOT));
}

TEST_F(SystemCalls, ACaptureLeavesPrintScreenAloneWhereItOpensTheSnippingTool) {
    constexpr wchar_t kKey[] = L"Control Panel\\Keyboard";
    constexpr wchar_t kValue[] = L"PrintScreenKeyForSnippingEnabled";
    const DWORD on = 1;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &on, sizeof on), ERROR_SUCCESS);
    const std::wstring shot = test::ScratchPath(L"shot.bmp");

    RunSettingItem({.command = L"Screen", .target = shot, .overwrite = L"Yes"}, host);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);

    EXPECT_EQ(ReadImageSize(shot).width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_THAT(calls.keys, IsEmpty());
}

TEST_F(SystemCalls, TheShellGetsAbsolutePathsThatNameJustWhatTheItemDoes) {
    const std::wstring here = GetAbsolutePath(LR"(.\)");
    const auto operation = [](const std::wstring& from, const std::wstring& to, unsigned flags) {
        return FieldsAre(from, to, flags | FOF_NOCONFIRMMKDIR);
    };
    const MacroItem items[] = {
        {.file = L"old.txt", .command = L"Delete File", .target = L"Recycle Bin"},
        {.file = LR"(C:\a\*.)", .command = L"Delete File", .target = L"Permanently delete"},
        {.file = LR"(C:\a\)",
         .command = L"Copy Folder",
         .target = LR"(b\)",
         .window = L"Show progress",
         .overwrite = L"Yes"},
        {.file = LR"(C:\a\b)", .command = L"Move File", .target = LR"(C:\)", .overwrite = L"Make Unique"},
        {.file = LR"(C:\a\b)", .command = L"Rename File", .target = L"c"},
        {.file = LR"(C:\a\b)", .command = L"Copy File", .target = here.substr(0, 2)},

        {.file = L"", .command = L"Delete Folder", .target = L"Permanently delete"},
        {.file = LR"(C:\a\ )", .command = L"Delete File", .target = L"Permanently delete"},
        {.file = LR"(C:\a\...)", .command = L"Delete File", .target = L"Permanently delete"},
        {.file = LR"(C:\a\b)", .command = L"Move File", .target = L""},
        {.file = LR"(C:\a\b)", .command = L"Rename File", .target = L" "},
    };
    for (const MacroItem& item : items) {
        RunExplorerItem(item, host);
    }

    EXPECT_THAT(
        calls.fileOperations,
        ElementsAre(operation(here + L"old.txt", L"", FOF_SILENT | FOF_ALLOWUNDO | FOF_WANTNUKEWARNING),
                    operation(LR"(C:\a\*.)", L"", FOF_SILENT | FOF_FILESONLY),
                    operation(LR"(C:\a)", here + LR"(b\)", FOF_NOCONFIRMATION),
                    operation(LR"(C:\a\b)", LR"(C:\)", FOF_SILENT | FOF_RENAMEONCOLLISION),
                    operation(LR"(C:\a\b)", LR"(C:\a\c)", FOF_SILENT),
                    operation(LR"(C:\a\b)", here.substr(0, 3), FOF_SILENT)));
}

}  // namespace
}  // namespace orvelta::runner
