#pragma once

#include <optional>
#include <string>

#include "common/store/stored_macro.h"

namespace orvelta::editor {

// How one macro runs.
struct RunOptions {
    bool atLogon = false;
    bool askFirst = false;
    bool icon = false;
    // Needs the icon.
    bool balloons = false;
    bool progressWindow = false;
    bool notifyWhenDone = false;
    bool lessResources = false;

    bool operator==(const RunOptions&) const = default;
};

RunOptions LoadRunOptions(const StoredMacro& macro);

// Why the options cannot be stored as they are; nothing when they can.
std::optional<std::wstring> CheckRunOptions(const StoredMacro& macro, const RunOptions& options);

// What Windows refuses is left as it was, and shows so at the next loading.
void StoreRunOptions(const StoredMacro& macro, const std::wstring& pointerPath, const RunOptions& options);

}  // namespace orvelta::editor
