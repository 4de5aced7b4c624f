#pragma once

#include <windows.h>

#include <functional>

namespace orvelta::editor {

// For a call that may raise its error as an RPC exception in place of returning it, which no catch clause
// sees. Returns the error code either way. The call may be cut off at any point, so it must own nothing.
[[nodiscard]] DWORD CallGuardingRpc(const std::function<DWORD()>& call);

}  // namespace orvelta::editor
