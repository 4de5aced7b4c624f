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

void LoadMacroFromUser(RunState& state) {
    const StoredMacro source(state.macro, Hive::User);
    state.runLess = source.ReadFlag(MacroValue::RunLess);
    LoadFrom(source, state);
}

void LoadMacroFromMachine(RunState& state) {
    LoadFrom(StoredMacro(state.macro, Hive::Machine), state);
}

bool ShowsProgressWindow(const std::wstring& name) {
    const bool userHasChosen = !StoredMacro(name).Read(MacroValue::InfoWin).empty();
    return StoredMacro(name, userHasChosen ? Hive::User : Hive::Machine).ReadFlag(MacroValue::InfoWin);
}

}  // namespace

std::wstring MacroNameFromCommandLine(std::wstring_view commandLine) {
    if (commandLine.starts_with(L'/')) {
        return Trim(CutString(commandLine, 1, 0));
    }
    return ReadPointerFile(Unquoted(Trim(commandLine))).value_or(L"");
}

RunState LoadMacro(const std::wstring& name) {
    RunState state{.macro = name, .showsProgressWindow = ShowsProgressWindow(name)};
    LoadMacroFromUser(state);
    if (state.items.empty()) {
        LoadMacroFromMachine(state);
    }
    state.loadedAt = std::chrono::steady_clock::now();
    return state;
}

}  // namespace orvelta::runner
