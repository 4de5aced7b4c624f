#include "editor/window/window_prompts.h"

#include "common/base/paths.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {

void WindowPrompts::Inform(const std::wstring& text) {
    ui::ShowInformation(text);
}

void WindowPrompts::ReportFailure(const std::wstring& text) {
    ui::ShowError(text);
}

bool WindowPrompts::Ask(const std::wstring& question) {
    return ui::AskYesNo(question);
}

std::optional<std::wstring> WindowPrompts::AskForMacroFile(MacroDialog dialog) {
    // In the order of MacroDialog.
    constexpr const wchar_t* kTitles[] = {L"New Macro", L"Open a Macro", L"Save Macro As..."};
    const ui::FileDialog shape{.title = kTitles[static_cast<size_t>(dialog)],
                               .filter = L"Orvelta (*.ovx)|*.ovx",
                               .defaultExtension = kPointerExtension,
                               .initialFolder = LoadLastFolder()};
    std::optional<std::wstring> path =
        dialog == MacroDialog::Open ? ui::ShowOpenDialog(owner_, shape) : ui::ShowSaveDialog(owner_, shape);
    if (path) {
        SaveLastFolder(GetParentFolder(*path));
    }
    return path;
}

}  // namespace orvelta::editor
