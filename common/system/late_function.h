#pragma once

#include <windows.h>

#include <bit>

namespace orvelta {

// A function of a system library that most runs never call, and that would only slow every start as an
// import. Null when it cannot be found. The library stays loaded, since its windows and threads may outlive
// the call.
template <typename Function>
Function* LateFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryW(library);
    return module ? std::bit_cast<Function*>(GetProcAddress(module, name)) : nullptr;
}

}  // namespace orvelta
