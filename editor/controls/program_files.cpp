#include "editor/controls/program_files.h"

#include "common/base/paths.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {

std::optional<std::wstring> AskForFileToStart(HWND owner) {
    return ui::ShowOpenDialog(owner, {.title = L"Open a File", .filter = kStartablesFilter});
}

std::optional<std::wstring> AskForProgramToEnd(HWND owner) {
    return ui::ShowOpenDialog(owner, {.title = L"Open an Application to End", .filter = kExecutablesFilter});
}

void FillWithFolder(ui::TextBox& box, const std::wstring& title) {
    if (const auto folder = ui::BrowseForFolder(box.FormHandle(), title)) {
        box.SetText(*folder);
    }
}

bool RefuseShortcutAsMain(const std::wstring& path) {
    const bool shortcut = ExtractFileName(path).ends_with(L".lnk");
    if (shortcut) {
        ui::ShowInformation(L"A Main Application can't be a shorcut. Open the program's executable.");
    }
    return shortcut;
}

}  // namespace orvelta::editor
