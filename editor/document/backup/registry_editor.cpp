#include "editor/document/backup/registry_editor.h"

#include <utility>

#include "common/base/program_call.h"
#include "common/system/files.h"
#include "common/system/processes.h"
#include "common/system/system_paths.h"
#include "common/system/temporary_file.h"
#include "editor/document/backup/registry_export.h"

namespace orvelta::editor {
namespace {

// Nobody can change, rename or delete the file while the handle is open.
KernelHandle Freeze(const std::wstring& path) {
    return KernelHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

RegistryEditor::RegistryEditor() : RegistryEditor(GetWindowsDir() + L"regedit.exe") {}

RegistryEditor::RegistryEditor(std::wstring program) : program_(std::move(program)) {}

std::optional<std::string> RegistryEditor::Export(const std::wstring& key) const {
    const TemporaryFile file;
    // Registry editors differ in how they read quotes. So the key goes without a trailing backslash, and one
    // with a double quote, after which its rest would count as arguments, does not go at all.
    if (file.Path().empty() || key.find(L'"') != key.npos ||
        !Run(Concat(L"/e ", Quoted(file.Path()), L' ', Quoted(FullUserKey(key))))) {
        return std::nullopt;
    }
    return ReadFileBytes(file.Path());
}

bool RegistryEditor::Import(std::string_view exportBytes) const {
    const TemporaryFile file;
    if (!WriteFileBytes(file.Path(), exportBytes)) {
        return false;
    }
    // We may be running elevated, while any of the user's programs can write to the temporary folder.
    const KernelHandle frozen = Freeze(file.Path());
    return frozen && ReadFileBytes(file.Path()) == exportBytes && Run(L"/s " + Quoted(file.Path()));
}

bool RegistryEditor::Run(const std::wstring& parameters) const {
    return WaitForProcess(
        StartProcessAsSelf(JoinCommandLine(program_, parameters), {}, SW_SHOWMINIMIZED).Get());
}

}  // namespace orvelta::editor
