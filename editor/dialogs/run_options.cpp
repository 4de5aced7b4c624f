#include "editor/dialogs/run_options.h"

#include <tuple>
#include <utility>

#include "common/store/logon_values.h"
#include "common/store/pointer_file.h"

namespace orvelta::editor {
namespace {

// The options that are nothing but a flag of the macro.
constexpr std::pair<MacroValue, bool RunOptions::*> kFlags[] = {
    {MacroValue::Confirmation, &RunOptions::askFirst},  {MacroValue::Alert, &RunOptions::icon},
    {MacroValue::Information, &RunOptions::balloons},   {MacroValue::Message, &RunOptions::notifyWhenDone},
    {MacroValue::InfoWin, &RunOptions::progressWindow}, {MacroValue::RunLess, &RunOptions::lessResources},
};

}  // namespace

RunOptions LoadRunOptions(const StoredMacro& macro) {
    RunOptions options{.atLogon = macro.ReadFlag(MacroValue::Start)};
    for (const auto& [value, option] : kFlags) {
        options.*option = macro.ReadFlag(value);
    }
    options.balloons = options.balloons && options.icon;
    return options;
}

std::optional<std::wstring> CheckRunOptions(const StoredMacro& macro, const RunOptions& options) {
    if (!options.atLogon || !IsMacroLogonValueTaken(macro.Name())) {
        return std::nullopt;
    }
    return Concat(Quoted(MacroCaption(macro.Name())),
                  L" cannot start when Windows starts, since Orvelta's tray launcher starts there under the "
                  L"same name.",
                  kLineBreak, L"Please, untick \"Start Orvelta when Windows starts\" in the Options first.");
}

void StoreRunOptions(const StoredMacro& macro, const std::wstring& pointerPath, const RunOptions& options) {
    if (options.atLogon ? WriteMacroLogonValue(macro.Name(), pointerPath)
                        : DeleteMacroLogonValue(macro.Name())) {
        std::ignore = macro.WriteFlag(MacroValue::Start, options.atLogon);
    }
    for (const auto& [value, option] : kFlags) {
        std::ignore = macro.WriteFlag(value, options.*option);
    }
}

}  // namespace orvelta::editor
