#include "editor/document/schedule/scheduled_job.h"

#include <tuple>

#include "common/base/text_list.h"
#include "common/base/unique_handle.h"
#include "common/store/machine_copy.h"
#include "common/system/api_values.h"
#include "common/system/file_in_use.h"
#include "common/system/files.h"
#include "common/system/late_function.h"
#include "editor/document/schedule/rpc_guard.h"

namespace orvelta::editor {
namespace {

template <typename Function, typename... Arguments>
DWORD CallScheduler(const char* name, Arguments... arguments) {
    const auto function = LateFunction<Function>(L"netapi32.dll", name);
    return function ? CallGuardingRpc([&] { return function(arguments...); }) : ERROR_NOT_SUPPORTED;
}

std::wstring ReadComputerName() {
    wchar_t name[255];
    DWORD size = std::size(name);
    return GetComputerNameW(name, &size) ? name : L"";
}

TextList ListUnnamedJobFiles() {
    TextList names;
    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW((GetTasksFolder() + L"At*.job").c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        names.emplace_back(found.cFileName);
    }
    return names;
}

// Not every scheduler numbers its files as it does its jobs, and an older file belongs to somebody else.
std::wstring FindNewJobFile(DWORD id, const TextList& earlier) {
    TextList added = ListUnnamedJobFiles();
    std::erase_if(added, [&](const std::wstring& name) { return FindListItem(earlier, name).has_value(); });
    const std::wstring name = added.size() == 1 ? added.front() : Concat(L"At", std::to_wstring(id), L".job");
    return FindListItem(added, name) ? GetTasksFolder() + name : L"";
}

}  // namespace

// Where short names are switched off, even the short path can hold a blank.
std::wstring FormatJobCommand(const std::wstring& runner, const std::wstring& macro) {
    return Concat(runner.find(L' ') == runner.npos ? runner : Quoted(runner), L" /", macro);
}

AT_INFO FillJobInfo(const Schedule& schedule, std::wstring& command) {
    return {.JobTime = static_cast<DWORD>((schedule.hour * 3600 + schedule.minute * 60) * 1000),
            .DaysOfMonth = schedule.date ? DWORD{1} << (*schedule.date - 1) : 0,
            .DaysOfWeek = static_cast<UCHAR>(schedule.date ? 0 : schedule.weekdays.to_ulong()),
            .Flags = static_cast<UCHAR>(schedule.every ? JOB_RUN_PERIODICALLY : 0),
            .Command = command.data()};
}

PendingJob::PendingJob(const Schedule& schedule, std::wstring command) : computer_(ReadComputerName()) {
    const TextList earlier = ListUnnamedJobFiles();
    AT_INFO info = FillJobInfo(schedule, command);
    error_ = CallScheduler<decltype(NetScheduleJobAdd)>("NetScheduleJobAdd", PointerOrNull(computer_),
                                                        reinterpret_cast<BYTE*>(&info), &id_);
    if (error_ == ERROR_SUCCESS) {
        file_ = FindNewJobFile(id_, earlier);
    }
}

PendingJob::~PendingJob() {
    if (error_ == ERROR_SUCCESS && !committed_ &&
        CallScheduler<decltype(NetScheduleJobDel)>("NetScheduleJobDel", PointerOrNull(computer_), id_, id_) !=
            ERROR_SUCCESS) {
        std::ignore = RemoveFile(file_);
    }
}

DWORD PendingJob::Commit(const std::wstring& path) {
    if (file_.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    committed_ =
        RetryWhileInUse([&] { return MoveFileExW(file_.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING); });
    return committed_ ? ERROR_SUCCESS : GetLastError();
}

}  // namespace orvelta::editor
