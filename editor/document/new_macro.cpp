#include "editor/document/new_macro.h"

#include <tuple>

#include "common/store/pointer_file.h"
#include "common/system/files.h"
#include "editor/document/held_macro.h"
#include "editor/document/macro_erasing.h"
#include "editor/document/macro_files.h"

namespace orvelta::editor {
namespace {

// Tells the user why not.
bool AcceptNewMacroFile(const std::wstring& path, Prompts& prompts) {
    const std::wstring name = MacroNameOfPath(path);
    if (!IsPointerPath(path) || !FitsPointerFile(name)) {
        prompts.ReportFailure(NotWrittenMessage(path));
        return false;
    }
    if (const std::optional<std::wstring> refusal = CheckFileOfOtherMacro(name, path)) {
        prompts.Inform(Concat(*refusal, L' ', kChooseAnother));
        return false;
    }
    const std::optional<std::wstring> replaced = MacroReplacedWith(path);
    if (IsNameUsed(name) && !replaced) {
        prompts.Inform(UsedNameMessage(name));
        return false;
    }
    return !replaced || CheckErasable(*replaced, prompts);
}

// A new macro is made whole before its file is written: until the file names it, a forced end leaves a macro
// that the next start erases. A namesake that the user has let go already has the file, which is written
// first as before, being the likelier to fail and the easier to put back; its items change all at once.
bool WriteContentAndFile(const StoredMacro& macro, const std::wstring& path, const MacroContent& content) {
    const std::optional<std::string> oldBytes = ReadFileBytes(path);
    if (!oldBytes && FileExists(path)) {
        return false;
    }
    if (!macro.Exists()) {
        return macro.Create(
            [&] { return macro.WriteContent(path, content) && WritePointerFile(path, macro.Name()); });
    }
    if (!WritePointerFile(path, macro.Name())) {
        return false;
    }
    if (macro.WriteContent(path, content)) {
        return true;
    }
    std::ignore = oldBytes ? WriteFileBytes(path, *oldBytes) : DeletePointerFile(path);
    return false;
}

}  // namespace

std::optional<std::wstring> AskForNewMacroFile(Prompts& prompts) {
    while (std::optional<std::wstring> path = prompts.AskForMacroFile(MacroDialog::New)) {
        if (AcceptNewMacroFile(*path, prompts)) {
            return path;
        }
    }
    return std::nullopt;
}

bool CreateWholeMacro(const std::wstring& path, const MacroContent& content, MacroHost& host,
                      Prompts& prompts) {
    // A second editor may have taken the name since it was chosen.
    if (!AcceptNewMacroFile(path, prompts)) {
        return false;
    }
    const StoredMacro macro(MacroNameOfPath(path));
    // Read first, since an older namesake's values go with its items.
    const AutomaticStarts starts = FindAutomaticStarts(macro.Name());
    if (!WriteContentAndFile(macro, path, content)) {
        if (!ReportHeldMacro(macro.Name(), prompts)) {
            prompts.ReportFailure(NotWrittenMessage(path));
        }
        return false;
    }
    // Nobody has asked for the new items to run on the schedule of an older namesake, whose options are
    // gone with its items.
    std::ignore = RemoveAutomaticStarts(macro.Name(), starts);

    host.HandOverMacro(macro.Name(), path);
    return true;
}

}  // namespace orvelta::editor
