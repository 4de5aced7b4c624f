#include "editor/document/schedule/scheduled_job.h"

#include <gmock/gmock.h>

#include "editor/document/schedule/rpc_guard.h"

namespace orvelta::editor {
namespace {

TEST(ScheduledJob, FillsTheRecordForWeekdaysAndForADate) {
    using Fields = std::tuple<DWORD_PTR, DWORD, int, int>;
    const std::pair<Schedule, Fields> cases[] = {
        {{.hour = 7, .minute = 30, .every = true, .weekdays = 0b0010001}, {27000000, 0, 0x11, 0x01}},
        {{.hour = 23, .minute = 59, .date = 31}, {86340000, 0x40000000, 0, 0}},
        {{.weekdays = 0b1000000, .date = 1}, {0, 1, 0, 0}},
        {{}, {0, 0, 0, 0}},
    };
    for (const auto& [schedule, expected] : cases) {
        std::wstring command = L"run";
        const AT_INFO info = FillJobInfo(schedule, command);
        EXPECT_EQ(Fields(info.JobTime, info.DaysOfMonth, info.DaysOfWeek, info.Flags), expected);
        EXPECT_STREQ(info.Command, L"run");
    }
}

TEST(ScheduledJob, QuotesTheRunnerOnlyWhenItsPathHoldsABlank) {
    EXPECT_EQ(FormatJobCommand(LR"(C:\PROGRA~1\ovplay.exe)", L"My day"),
              LR"(C:\PROGRA~1\ovplay.exe /My day)");
    EXPECT_EQ(FormatJobCommand(LR"(C:\My tools\ovplay.exe)", L"Day"), LR"("C:\My tools\ovplay.exe" /Day)");
}

TEST(RpcGuard, GivesTheErrorWhetherReturnedOrRaised) {
    const auto raise = []() -> DWORD {
        RaiseException(RPC_S_SERVER_UNAVAILABLE, EXCEPTION_NONCONTINUABLE, 0, nullptr);
        return ERROR_SUCCESS;
    };
    EXPECT_EQ(CallGuardingRpc(raise), DWORD{RPC_S_SERVER_UNAVAILABLE});
    EXPECT_EQ(CallGuardingRpc(raise), DWORD{RPC_S_SERVER_UNAVAILABLE});
    EXPECT_EQ(CallGuardingRpc([] { return ERROR_NOT_SUPPORTED; }), DWORD{ERROR_NOT_SUPPORTED});
}

}  // namespace
}  // namespace orvelta::editor
