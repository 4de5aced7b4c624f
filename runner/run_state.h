#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "common/store/macro_item.h"

namespace orvelta::runner {

// The macro as it was stored when the run began. Later edits do not reach a run.
struct RunState {
    std::wstring macro;
    std::vector<MacroItem> items;

    bool showsIcon = false;
    bool showsItemBalloons = false;
    bool showsProgressWindow = false;
    bool showsFinishBox = false;
    bool asksFirst = false;
    bool runLess = false;

    std::chrono::steady_clock::time_point loadedAt;
};

// From "/<name>" or the path of a pointer file. Empty when the line names no macro.
std::wstring MacroNameFromCommandLine(std::wstring_view commandLine);

// The current user's macro or, when that has no items, the machine-wide copy.
RunState LoadMacro(const std::wstring& name);

}  // namespace orvelta::runner
