#pragma once

#include <chrono>

#include "tests/support/agent/protocol.h"
#include "tests/support/wait.h"

// The driver's side of the agent.
namespace orvelta::test::agent {

using HookHandle = UniqueHandle<HHOOK, UnhookWindowsHookEx>;

// Carries the agent into the thread, with one of its exported hook procedures. Null when that failed.
HookHandle HookInto(DWORD thread, const char* procedure);

Shared<Request> NewRequest(Task task, HWND window);

// False when the thread ends first, or takes no message from its queue within the limit.
[[nodiscard]] bool Submit(const Shared<Request>& request, DWORD thread,
                          std::chrono::milliseconds limit = kPatience);

// Waits until the thread has handled what was posted, typed and clicked so far, or has ended. A thread may
// also block for good reasons, so running out of time is no failure.
void CatchUp(DWORD thread);

}  // namespace orvelta::test::agent
