#pragma once

#include <chrono>
#include <functional>

// Every way of waiting that keeps the program's windows and its notification icon alive.
// All of them return early once the thread has received WM_QUIT.
namespace orvelta::ui {

using Condition = std::function<bool()>;

void ProcessPendingMessages();

// Handles messages until the condition holds. It is tested after each message.
void RunMessageLoop(const Condition& done);

// Waits without using the processor; a wait of 0 only handles what is pending.
// False when it ended early, because of `interrupted` or of WM_QUIT.
bool SafeSleep(std::chrono::milliseconds duration, const Condition& interrupted = {});

// Makes a waiting loop test its condition after a change that no posted message caused.
void WakeMessageLoop();

bool IsQuitting();

}  // namespace orvelta::ui
