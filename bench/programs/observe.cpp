// Measures another program from outside, and prints a line of numbers.
//
//     observe run <command line>      seconds from its start to its end; its exit code
//     observe ready <command line>    seconds until its window is painted and answers; rows in its list
//     observe reload <command line>   the editor's handles and drawing objects, before and after many reloads
//     observe objects <file name>     handles and drawing objects of the running programs with this name
//     observe count <file name>       how many of them run

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "bench/programs/object_counts.h"
#include "common/base/text.h"
#include "common/system/processes.h"
#include "common/system/window_list.h"

namespace orvelta::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);

void Require(bool holds, const char* failure) {
    if (!holds) {
        throw std::runtime_error(failure);
    }
}

// A process, which is ended when this goes out of scope.
class Subject {
public:
    explicit Subject(const std::wstring& commandLine) : process_(StartProcess(commandLine)) {
        Require(static_cast<bool>(process_), "the program did not start");
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        std::ignore = KillProcess(process_.Get());
        WaitForProcess(process_.Get());
    }

    HANDLE Handle() const { return process_.Get(); }
    DWORD Id() const { return GetProcessId(process_.Get()); }
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    // Returns the window once nothing in it is left to paint and its thread is back in the message loop.
    HWND WaitUntilReady() const {
        WaitForInputIdle(Handle(), kPatience.count());
        for (;; Sleep(1)) {
            Require(Clock::now() - start_ < kPatience && !GetExitCode(Handle()), "no window became ready");
            for (HWND window : ListWindowHandles()) {
                if (GetProcessIdOfWindow(window) == Id() && IsWindowVisible(window) && IsPainted(window)) {
                    SendMessageW(window, WM_NULL, 0, 0);
                    return window;
                }
            }
        }
    }

private:
    static bool IsPainted(HWND window) {
        const auto isDue = [](HWND part) { return GetUpdateRect(part, nullptr, FALSE); };
        return !isDue(window) && std::ranges::none_of(ListWindowHandles(window), isDue);
    }

    Clock::time_point start_ = Clock::now();
    KernelHandle process_;
};

HWND FindControl(HWND window, std::wstring_view className) {
    for (HWND control : ListWindowHandles(window)) {
        wchar_t name[64]{};
        if (GetClassNameW(control, name, std::size(name)) && name == className) {
            return control;
        }
    }
    return nullptr;
}

void PrintObjects(DWORD processId) {
    const size_t handles = CountHandles(processId);
    const size_t drawingObjects = CountDrawingObjects(processId);
    Require(handles > 0 && drawingObjects > 0, "the objects cannot be counted");
    std::printf("%zu %zu ", handles, drawingObjects);
}

void TimeRun(const Subject& subject) {
    Require(WaitForProcess(subject.Handle(), kPatience), "the program did not end");
    const double seconds = subject.Seconds();
    std::printf("%f %lu", seconds, GetExitCode(subject.Handle()).value_or(0));
}

void TimeStart(const Subject& subject) {
    HWND window = subject.WaitUntilReady();
    const double seconds = subject.Seconds();
    std::printf("%f %d", seconds, ListView_GetItemCount(FindControl(window, WC_LISTVIEWW)));
}

// Going from one of two tabs to the other reloads the list. The first rounds fill the caches.
void CountAroundReloads(const Subject& editor) {
    HWND window = editor.WaitUntilReady();
    HWND tabs = FindControl(window, WC_TABCONTROLW);
    for (const int reloads : {4, 100}) {
        for (int reload = 1; reload <= reloads; ++reload) {
            const std::wstring title = GetCaption(window);
            TabCtrl_SetCurFocus(tabs, reload % 2);
            editor.WaitUntilReady();
            Require(GetCaption(window) != title, "the editor did not change its macro");
        }
        PrintObjects(editor.Id());
    }
}

void Observe(std::wstring_view what, const std::wstring& subject) {
    // Our own first window call connects to the desktop, which must not count as the subject's time.
    std::ignore = ListWindowHandles();

    if (what == L"run") {
        TimeRun(Subject(subject));
    } else if (what == L"ready") {
        TimeStart(Subject(subject));
    } else if (what == L"reload") {
        CountAroundReloads(Subject(subject));
    } else if (what == L"count") {
        std::printf("%td", std::ranges::count(ListProcesses(), subject, &RunningProcess::exeName));
    } else {
        Require(what == L"objects", "unknown measurement");
        for (const RunningProcess& process : ListProcesses()) {
            if (EqualsNoCase(process.exeName, subject)) {
                PrintObjects(process.id);
            }
        }
    }
}

}  // namespace
}  // namespace orvelta::bench

int wmain(int argc, wchar_t** argv) try {
    orvelta::bench::Require(argc == 3, "two arguments are needed");
    orvelta::bench::Observe(argv[1], argv[2]);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "observe: %s\n", failure.what());
    return 1;
}
