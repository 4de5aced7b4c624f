#include "common/system/processes.h"

#include <gmock/gmock.h>

#include "common/base/program_call.h"
#include "common/system/machine.h"
#include "common/system/privileges.h"
#include "common/system/system_paths.h"
#include "common/system/tray_launcher.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

using namespace std::chrono_literals;

TEST(Processes, AreStartedWithTheirParametersFolderAndWindow) {
    const Probe probe(L"my program.exe", {.exitCode = 7});
    const Probe decoy(L"my.exe");

    const KernelHandle process =
        StartProcess(JoinCommandLine(probe.Path(), LR"(/x "C:\a b")"), GetSystemFolder(), SW_SHOWMINIMIZED);
    ASSERT_TRUE(WaitForProcess(process.Get()));
    EXPECT_EQ(GetExitCode(process.Get()), 7u);
    const ProbeStart start = probe.WaitForStart();
    EXPECT_EQ(start.arguments, LR"(/x "C:\a b")");
    EXPECT_EQ(start.folder, GetSystemFolder() + L'\\');
    EXPECT_EQ(start.showState, SW_SHOWMINIMIZED);
}

TEST(Processes, AFailedStartGivesNothingToWaitFor) {
    for (const wchar_t* commandLine : {L"", LR"("C:\missing.exe" x)"}) {
        const KernelHandle process = StartProcess(commandLine);
        EXPECT_FALSE(process);
        EXPECT_FALSE(WaitForProcess(process.Get()));
    }
}

TEST(Processes, AreEndedByTheirWholeNameInAnyCase) {
    const Probe note(L"Note.exe", {.title = L"note", .exitCode = 7});
    const Program first = note.Start();
    const Program second = note.Start();
    const Program bystander = Probe(L"keynote.exe", {.title = L"keynote"}).Start();
    EXPECT_THAT(ListProcesses(), testing::Contains(testing::FieldsAre(first.Id(), L"Note.exe")));

    for (const wchar_t* name : {L"", L"note", L".exe"}) {
        EXPECT_EQ(KillProcessByName(name), 0u) << name;
    }
    ASSERT_EQ(KillProcessByName(L"nOTE.EXE"), 2u);
    EXPECT_TRUE(WaitForProcess(first.Handle()) && WaitForProcess(second.Handle()));
    EXPECT_EQ(GetExitCode(first.Handle()), 0u);
    EXPECT_FALSE(WaitForProcess(bystander.Handle(), 10ms));
    EXPECT_EQ(GetExitCode(bystander.Handle()), std::nullopt);
}

bool IsEnabled(const wchar_t* privilege) {
    KernelHandle token;
    PRIVILEGE_SET wanted{1, PRIVILEGE_SET_ALL_NECESSARY};
    BOOL enabled = FALSE;
    return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) &&
           LookupPrivilegeValueW(nullptr, privilege, &wanted.Privilege[0].Luid) &&
           PrivilegeCheck(token.Get(), &wanted, &enabled) && enabled;
}

TEST(Privileges, AreSwitchedOnInOurToken) {
    EXPECT_FALSE(IsEnabled(SE_SHUTDOWN_NAME) || IsEnabled(SE_BACKUP_NAME));
    EXPECT_TRUE(EnableShutdownPrivilege());
    EXPECT_TRUE(EnableFolderWatchPrivileges());
    EXPECT_TRUE(IsEnabled(SE_SHUTDOWN_NAME) && IsEnabled(SE_BACKUP_NAME) && IsEnabled(SE_CHANGE_NOTIFY_NAME));
}

TEST(Machine, ReportsItsMemoryInBytes) {
    EXPECT_GT(GetInstalledMemory(), 256u * 1024 * 1024);
}

TEST(TrayLauncher, ClosingWaitsForTheProcessToEnd) {
    EXPECT_TRUE(CloseTrayLauncher());

    const Program tray = Probe(L"tray.exe", {.title = L"Orvelta Tray Icon", .exitCode = 7}).Start();
    // On a loaded machine the time may run out, but success must never come early.
    const bool ended = CloseTrayLauncher();
    EXPECT_TRUE(WaitForProcess(tray.Handle(), ended ? 0s : 60s));
    EXPECT_EQ(GetExitCode(tray.Handle()), 7u);
}

TEST(TrayLauncher, ClosingGivesUpOnOneThatStaysAndDoesNotEndIt) {
    const Program tray = Probe(L"tray.exe", {.title = L"Orvelta Tray Icon", .refusesToClose = true}).Start();
    EXPECT_FALSE(CloseTrayLauncher());
    EXPECT_EQ(GetExitCode(tray.Handle()), std::nullopt);
}

TEST(TrayLauncher, IsStartedFromTheInstallationFolder) {
    const Probe tray(L"ovnotify.exe");
    const std::wstring starter = ScratchPath(L"starter.exe");
    ASSERT_TRUE(CopyFileW(TestProgramFile(L"system_companion.exe").c_str(), starter.c_str(), TRUE));
    EXPECT_EQ(Program(starter, L"start-tray", GetSystemFolder()).WaitForExit(), 0u);

    const auto with = [](const wchar_t* arguments) {
        return testing::Field(&ProbeStart::arguments, arguments);
    };
    EXPECT_EVENTUALLY(tray.Starts(), testing::UnorderedElementsAre(with(L"/go"), with(L"")));
}

}  // namespace
}  // namespace orvelta::test
