#include "tests/support/agent/client.h"

#include "tests/support/folders.h"

namespace orvelta::test::agent {
namespace {

constexpr std::chrono::seconds kCatchUpLimit(10);

}  // namespace

HookHandle HookInto(DWORD thread, const char* procedure) {
    static const HMODULE library = LoadLibraryW(TestProgramFile(L"test_agent.dll").c_str());
    if (!library) {
        Fail(L"Cannot load test_agent.dll");
    }
    const auto address = reinterpret_cast<void*>(GetProcAddress(library, procedure));
    return HookHandle(SetWindowsHookExW(WH_GETMESSAGE, reinterpret_cast<HOOKPROC>(address), library, thread));
}

Shared<Request> NewRequest(Task task, HWND window) {
    // Never reused, so that a late answer cannot pass for that of another request.
    static std::atomic<LPARAM> lastSerial;
    const LPARAM serial = ++lastSerial;
    Shared<Request> request(RequestName(GetCurrentProcessId(), serial));
    request->serial = serial;
    request->task = task;
    request->window = window;
    return request;
}

bool Submit(const Shared<Request>& request, DWORD thread, std::chrono::milliseconds limit) {
    const KernelHandle life(OpenThread(SYNCHRONIZE, FALSE, thread));
    if (!life) {
        return false;
    }
    const HookHandle hook = HookInto(thread, "ServeRequests");
    const auto isOver = [&] {
        return request->answered || WaitForSingleObject(life.Get(), 0) != WAIT_TIMEOUT;
    };
    return hook && PostThreadMessageW(thread, RequestMessage(), GetCurrentProcessId(), request->serial) &&
           WaitFor(isOver, limit) && request->answered;
}

void CatchUp(DWORD thread) {
    const auto isDone = [&] {
        const Shared<Request> request = NewRequest(Task::CatchUp, nullptr);
        return !Submit(request, thread, kCatchUpLimit) || request->caughtUp;
    };
    std::ignore = WaitFor(isDone, kCatchUpLimit);
}

}  // namespace orvelta::test::agent
