#include "runner/run_state.h"

#include "common/base/text.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"

namespace orvelta::runner {
namespace {

// An icon that the user's own macro asks for stays, whatever the machine-wide copy says.
void LoadFrom(const StoredMacro& source, RunState& state) {
    state.showsIcon = state.showsIcon || source.ReadFlag(MacroValue::Alert);
    state.showsItemBalloons = source.ReadFlag(MacroValue::Information);
    state.showsFinishBox = source.ReadFlag(MacroValue::Message);
    state.asksFirst = source.ReadFlag(MacroValue::Confirmation);
    state.items = source.ReadItems();
}

}  // namespace

std::wstring MacroNameFromCommandLine(std::wstring_view commandLine) {
    if (commandLine.starts_with(L'/')) {
        return Trim(CutString(commandLine, 1, 0));
    }
    return ReadPointerFile(Unquoted(Trim(commandLine))).value_or(L"");
}

RunState LoadMacro(const std::wstring& name) {
    const StoredMacro user(name, Hive::User);
    const StoredMacro machine(name, Hive::Machine);

    RunState state{.macro = name, .runLess = user.ReadFlag(MacroValue::RunLess)};
    LoadFrom(user, state);
    if (state.items.empty()) {
        LoadFrom(machine, state);
    }
    const StoredMacro& windowChoice = user.Read(MacroValue::InfoWin).empty() ? machine : user;
    state.showsProgressWindow = windowChoice.ReadFlag(MacroValue::InfoWin);
    state.loadedAt = std::chrono::steady_clock::now();
    return state;
}

}  // namespace orvelta::runner
