#include "editor/controls/window_prompts.h"

#include "common/base/paths.h"
#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

namespace orvelta::editor {
namespace {

struct FileKind {
    const wchar_t* filter;
    const wchar_t* extension;
};

constexpr FileKind kMacroFiles{L"Orvelta (*.ovx)|*.ovx", kPointerExtension};
constexpr FileKind kBackupFiles{L"Orvelta Backup File (*.ovq)|*.ovq", L".ovq"};

struct FileQuestion {
    const wchar_t* title;
    FileKind kind;
    decltype(&ui::ShowOpenDialog) show;
};

// In the order of MacroDialog.
constexpr FileQuestion kFileQuestions[] = {
    {L"New Macro", kMacroFiles, ui::ShowSaveDialog},
    {L"Open a Macro", kMacroFiles, ui::ShowOpenDialog},
    {L"Save Macro As...", kMacroFiles, ui::ShowSaveDialog},
    {L"Save Backup As...", kBackupFiles, ui::ShowSaveDialog},
    {L"Open a file", kBackupFiles, ui::ShowOpenDialog},
};

}  // namespace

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
    const FileQuestion& question = kFileQuestions[static_cast<size_t>(dialog)];
    std::optional<std::wstring> path = question.show(owner_, {.title = question.title,
                                                              .filter = question.kind.filter,
                                                              .defaultExtension = question.kind.extension,
                                                              .initialFolder = LoadLastFolder()});
    if (path) {
        SaveLastFolder(GetParentFolder(*path));
    }
    return path;
}

}  // namespace orvelta::editor
