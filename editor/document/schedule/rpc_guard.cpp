#include "editor/document/schedule/rpc_guard.h"

#include "common/base/unique_handle.h"

// The compiler has no __try, and handler frames made by hand differ for each processor. So the call gets a
// thread of its own, which ends when nobody has handled the exception. A vectored handler would not do: it
// would also see those that Windows catches itself.
namespace orvelta::editor {
namespace {

// An exception filter takes no argument of ours.
struct {
    const std::function<DWORD()>* call = nullptr;
    DWORD thread = 0;
    LPTOP_LEVEL_EXCEPTION_FILTER outerFilter = nullptr;
} guarded;

LONG WINAPI EndGuardedThread(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    // RPC raises plain error numbers. The code of a real crash has its upper bits set.
    if (GetCurrentThreadId() == guarded.thread && HIWORD(code) == 0) {
        ExitThread(code);
    }
    return guarded.outerFilter ? guarded.outerFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI RunGuardedCall(void* /*argument*/) {
    guarded.thread = GetCurrentThreadId();
    return (*guarded.call)();
}

}  // namespace

DWORD CallGuardingRpc(const std::function<DWORD()>& call) {
    guarded.call = &call;
    guarded.outerFilter = SetUnhandledExceptionFilter(EndGuardedThread);

    DWORD result = ERROR_SUCCESS;
    const KernelHandle thread(CreateThread(nullptr, 0, RunGuardedCall, nullptr, 0, nullptr));
    if (!thread || WaitForSingleObject(thread.Get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeThread(thread.Get(), &result)) {
        result = GetLastError();
    }

    SetUnhandledExceptionFilter(guarded.outerFilter);
    guarded = {};
    return result;
}

}  // namespace orvelta::editor
