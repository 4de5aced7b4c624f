#include "tests/desktop/editor/editor_driver.h"

#include "common/store/pointer_file.h"
#include "common/store/settings.h"
#include "common/system/files.h"
#include "common/system/installation.h"

namespace orvelta::test {
namespace {

Program StartEditor(const std::wstring& pointerFile) {
    const std::wstring manifest = Installed(L"Orvelta.exe.MANIFEST");
    // A folder in its place stands for an installation folder that takes no files.
    const bool hasManifest = PathExists(manifest) || CopyFileW(SourceFile(L"cmake\\program.manifest").c_str(),
                                                               manifest.c_str(), TRUE);
    if (!hasManifest || !WriteSetting(Setting::Tip, keyword::kNo)) {
        Fail(L"Cannot prepare the editor's start");
    }
    return Program(Installed(kEditorProgram), pointerFile.empty() ? L"" : Quoted(pointerFile));
}

Window WaitForMainWindow(const Program& editor) {
    return WaitForWindowThat(L"the editor's main window", [&](const Window& window) {
        return window.ProcessId() == editor.Id() && window.Caption().starts_with(L"Orvelta - ");
    });
}

}  // namespace

std::wstring MacroFilePath(const std::wstring& name) {
    return ScratchPath(MacroCaption(name));
}

std::wstring StoreMacroFile(const std::wstring& name, const std::vector<MacroItem>& items) {
    const StoredMacro macro(name);
    std::wstring path = MacroFilePath(name);
    // A macro without items has no item keys, as a new one has, so that a test may make its key refuse them.
    if (!WritePointerFile(path, name) || !macro.Write(MacroValue::Path, path) ||
        (!items.empty() && !macro.ReplaceItems(items, 1)) ||
        !macro.Write(MacroValue::AppsCounter, std::to_wstring(items.size()))) {
        Fail(L"Cannot store the macro " + name);
    }
    return path;
}

MacroItem EndItem(const std::wstring& file) {
    return {.module = KindKeyword(TaskKind::End), .file = file, .command = keyword::kEndApplication};
}

Editor::Editor(const std::wstring& pointerFile) : Editor(StartEditor(pointerFile)) {}

Editor::Editor(Program process) : Window(WaitForMainWindow(process)), process_(std::move(process)) {}

void Editor::ClickLink(std::wstring_view caption) const {
    WaitUntilEnabled();
    Button(*this, caption).RealClick();
}

void Editor::EditRow(size_t row) const {
    List().Select(row);
    Command({L"Edit", L"Edit"});
}

void Editor::Exit() const {
    Command({L"File", L"Exit"});
    process_.WaitForExit();
}

TextList Editor::Details() const {
    const TextList labels = LabelTexts(*this);
    return {labels.begin() + static_cast<ptrdiff_t>(PositionOf(labels, L"Details")) + 1, labels.end()};
}

bool Editor::IsBusy() const {
    constexpr UINT kAnswerMs = 200;
    return !SendMessageTimeoutW(Handle(), WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, nullptr);
}

}  // namespace orvelta::test
