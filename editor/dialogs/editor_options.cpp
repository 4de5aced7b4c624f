#include "editor/dialogs/editor_options.h"

#include <tuple>

#include "common/base/paths.h"
#include "common/store/keywords.h"
#include "common/store/logon_values.h"
#include "common/store/settings.h"
#include "common/system/file_types.h"

namespace orvelta::editor {

EditorOptions LoadEditorOptions() {
    return {.trayAtLogon = ReadSettingFlag(Setting::TrayIcon),
            .noEditVerb = !HasEditVerb(),
            .gridLines = ReadSettingFlag(Setting::GridLines),
            .plainSidePanel = ReadSetting(Setting::ExplorerBar) == keyword::kFalse};
}

std::optional<std::wstring> CheckEditorOptions(const EditorOptions& options) {
    const std::wstring macroFile = options.trayAtLogon ? TrayLogonValueMacroFile() : L"";
    if (macroFile.empty()) {
        return std::nullopt;
    }
    return Concat(L"Orvelta cannot start when Windows starts, since the macro ",
                  Quoted(GetFileName(macroFile)), L" starts there under the same name.", kLineBreak,
                  L"Please, untick \"Run this macro when Windows starts\" in its Run options first.");
}

void StoreEditorOptions(const EditorOptions& options) {
    std::ignore = options.noEditVerb ? RemoveEditVerb() : AddEditVerb();
    if (options.trayAtLogon ? WriteTrayLogonValue() : DeleteTrayLogonValue()) {
        std::ignore = WriteSettingFlag(Setting::TrayIcon, options.trayAtLogon);
    }
    std::ignore = WriteSettingFlag(Setting::GridLines, options.gridLines);
    std::ignore =
        WriteSetting(Setting::ExplorerBar, options.plainSidePanel ? keyword::kFalse : keyword::kTrue);
}

}  // namespace orvelta::editor
