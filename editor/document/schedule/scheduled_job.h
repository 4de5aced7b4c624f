#pragma once

#include <windows.h>

#include <lmcons.h>
// Needs the types of lmcons.h.
#include <lmat.h>

#include <bitset>
#include <optional>
#include <string>

// "At" jobs of the Windows task scheduler.
namespace orvelta::editor {

inline constexpr size_t kDaysOfWeek = 7;

struct Schedule {
    int hour = 0;
    int minute = 0;
    // Otherwise only the next time.
    bool every = false;
    // From Monday. They count only without a date.
    std::bitset<kDaysOfWeek> weekdays;
    // Of the month, from 1.
    std::optional<int> date;
};

std::wstring FormatJobCommand(const std::wstring& runner, const std::wstring& macro);

// The record points into the command.
AT_INFO FillJobInfo(const Schedule& schedule, std::wstring& command);

// A job that is withdrawn again unless it is given a name.
class PendingJob {
public:
    PendingJob(const Schedule& schedule, std::wstring command);
    PendingJob(const PendingJob&) = delete;
    PendingJob& operator=(const PendingJob&) = delete;
    ~PendingJob();

    // The scheduler's answer; 0 when it has added the job.
    DWORD Error() const { return error_; }

    // Moves the job's file to this path, in place of an earlier one. Returns the error code.
    [[nodiscard]] DWORD Commit(const std::wstring& path);

private:
    std::wstring computer_;
    DWORD id_ = 0;
    DWORD error_ = ERROR_SUCCESS;
    std::wstring file_;
    bool committed_ = false;
};

}  // namespace orvelta::editor
