#include <windows.h>

#include <cstdio>
#include <cstdlib>

// A stand-in for netapi32.dll that answers as Windows 8 does. It notes the job that it was asked for, most of
// which Wine's scheduler would forget, in the environment's ORVELTA_JOB_NOTE file.
namespace {

struct Job {
    DWORD_PTR time;
    DWORD daysOfMonth;
    UCHAR daysOfWeek;
    UCHAR flags;
};

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI NetScheduleJobAdd(LPCWSTR, const Job* job, DWORD*) {
    if (FILE* note = _wfopen(_wgetenv(L"ORVELTA_JOB_NOTE"), L"w")) {
        std::fprintf(note, "time %lu, dates %lx, weekdays %x, flags %x", static_cast<DWORD>(job->time),
                     job->daysOfMonth, job->daysOfWeek, job->flags);
        std::fclose(note);
    }
    return ERROR_NOT_SUPPORTED;
}

extern "C" __declspec(dllexport) DWORD WINAPI NetScheduleJobDel(LPCWSTR, DWORD, DWORD) {
    return ERROR_NOT_SUPPORTED;
}
