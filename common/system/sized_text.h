#pragma once

#include <windows.h>

#include <string>

namespace orvelta {

// Runs a call of the kind that fills (buffer, size) and returns the length, or the size it needs when the
// buffer is too small. Empty when the call fails.
template <typename Fill>
std::wstring ReadSizedText(Fill fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const size_t length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length * 2);
    }
}

}  // namespace orvelta
