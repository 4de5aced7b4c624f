#include "editor/document/workspace.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/base/paths.h"
#include "common/store/machine_copy.h"
#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"
#include "common/system/files.h"
#include "common/system/own_files.h"
#include "editor/document/held_macro.h"
#include "editor/document/macro_erasing.h"
#include "editor/document/macro_files.h"

namespace orvelta::editor {
namespace {

// Its file may lie in either place.
void EraseScratchMacro() {
    for (const std::wstring& place : PlacesOfOwnFile(MacroCaption(kScratchMacro))) {
        std::ignore = EraseMacroAndFile(kScratchMacro, place);
    }
}

// Raises a flag until it goes out of scope, however that comes about.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

std::wstring ScratchNotWrittenMessage() {
    return Concat(OwnFileNotWrittenMessage(MacroCaption(kScratchMacro)), kLineBreak,
                  L"Please, save this macro under a name before you run it.");
}

}  // namespace

Workspace::Workspace(Prompts& prompts, std::function<void(Change)> onChange)
    : prompts_(prompts), onChange_(std::move(onChange)) {}

void Workspace::Start(const std::wstring& commandLine) {
    recent_.GoLoadMRU();
    onChange_(Change::Recent);

    if (const std::wstring argument = Trim(commandLine); !argument.empty()) {
        OpenPointerFile(GetAbsolutePath(Unquoted(argument)));
        return;
    }
    tabs_.GoLoadRegTabsList();
    // Its tab may be missing after an editor that did not exit, say one that was opened on a file. Items
    // that nobody gave up come back as after an exit.
    const bool scratchHeld = !StoredMacro(kScratchMacro).ReadItems().empty();
    if (tabs_.Names().empty() || (scratchHeld && !tabs_.IndexOf(kScratchMacro))) {
        if (!scratchHeld) {
            EraseScratchMacro();
        }
        // Stored at once, or a second editor would erase the items that are added here.
        tabs_.Add(kScratchMacro);
        tabs_.SaveTabsList();
    }
    GoLoadTabs();
}

bool Workspace::IsScratch() const {
    return IsScratchMacro(name_);
}

void Workspace::OpenPointerFile(const std::wstring& path) {
    if (const std::optional<std::wstring> name = ReadPointerFile(path)) {
        OpenUnlessCurrent(*name, path);
        return;
    }
    prompts_.Inform(NotFoundMessage(GetFileName(path)));
    // A macro that merely has the file's name has lost nothing.
    const StoredMacro namesake(MacroNameOfPath(path));
    if (!IsScratchMacro(namesake.Name()) && EqualsNoCase(namesake.Read(MacroValue::Path), path)) {
        ForgetMacro(namesake.Name());
    }
    FallBack();
}

void Workspace::OpenMacroByName(const std::wstring& name) {
    if (!TryToOpen(name)) {
        FallBack();
    }
}

void Workspace::WithScratchGivenUp(const std::function<void()>& action) {
    const RaisedFlag givenUp(scratchGivenUp_);
    action();
}

void Workspace::CloseTab() {
    const size_t index = tabs_.IndexOf(name_).value_or(0);
    tabs_.Remove(name_);
    const TextList& left = tabs_.Names();
    if (left.empty() || !TryToOpen(left[std::min(index, left.size() - 1)])) {
        GoLoadTabs();
    }
}

void Workspace::CloseAllTabs() {
    if (!IsScratch()) {
        tabs_.Clear();
        GoLoadTabs();
    }
}

void Workspace::SaveItemChecks() {
    if (!rows_.SaveItemChecks()) {
        ReportHeldMacro();
    }
    GoSaveMacroLocal();
}

bool Workspace::ReportHeldMacro() {
    return editor::ReportHeldMacro(name_, prompts_);
}

void Workspace::LoadListApps() {
    rows_.Load(name_);
    onChange_(Change::Items);
}

// The store is asked too, so that no copy comes back for a macro that another window has since deleted.
void Workspace::GoSaveMacroLocal() {
    if (details_.scheduled && StoredMacro(name_).IsScheduled()) {
        std::ignore = WriteMachineCopy(name_, CopyOccasion::Refresh);
    }
}

void Workspace::GoUpdateExBar() {
    details_ = RefreshDetails(name_);
    onChange_(Change::Details);
}

void Workspace::LoadFavorites() {
    favorites_ = ReadFavorites();
    onChange_(Change::Favorites);
}

void Workspace::GoMRUSave() {
    recent_.GoMRUSave();
    onChange_(Change::Recent);
}

void Workspace::HandOverMacro(const std::wstring& name, const std::wstring& path) {
    OpenCurrentMacro(name, path);
}

void Workspace::OnMacroErased(const std::wstring& name) {
    const bool wasCurrent = EqualsNoCase(name, name_);
    tabs_.Remove(name);
    RemoveFromRecent(name);
    if (wasCurrent) {
        name_.clear();
        GoLoadTabs();
    } else {
        LoadFavorites();
        onChange_(Change::Tabs);
    }
}

// The arguments are copies, since callers pass entries of the very lists that change here.
void Workspace::OpenCurrentMacro(std::wstring name, std::wstring path) {
    if (IsScratchMacro(name)) {
        name = kScratchMacro;
        path = GetScratchPointerPath();
        if (!PointsTo(path, name) &&
            !(CreateFolders(GetParentFolder(path)) && WritePointerFile(path, name))) {
            prompts_.ReportFailure(ScratchNotWrittenMessage());
        }
    } else {
        if (IsScratch() && (scratchGivenUp_ || StoredMacro(name_).ReadItems().empty())) {
            tabs_.Remove(name_);
            EraseScratchMacro();
        }
        recent_.PutFirst(name);
        onChange_(Change::Recent);
    }
    name_ = std::move(name);
    path_ = std::move(path);

    const StoredMacro macro(name_);
    std::ignore = macro.Write(MacroValue::Path, path_) && macro.Write(MacroValue::Name, name_);
    tabs_.Add(name_);
    RefreshCurrentMacro();
}

// Opening afresh would drop the moves and ticks that are not saved yet.
void Workspace::OpenUnlessCurrent(const std::wstring& name, const std::wstring& path) {
    if (name == name_ && path == path_ && tabs_.IndexOf(name)) {
        onChange_(Change::Tabs);
    } else {
        OpenCurrentMacro(name, path);
    }
}

void Workspace::RefreshCurrentMacro() {
    GoUpdateExBar();
    LoadFavorites();
    LoadListApps();
    onChange_(Change::Tabs);
    onChange_(Change::Macro);
}

// A file that now holds another name is as good as gone: opening it would put another macro in this one's
// place.
bool Workspace::TryToOpen(std::wstring_view entry) {
    // Copied, since the entry may be taken out of its list below.
    const std::wstring name(entry);
    if (IsScratchMacro(name)) {
        OpenUnlessCurrent(kScratchMacro, GetScratchPointerPath());
        return true;
    }
    const std::wstring path = StoredMacro(name).Read(MacroValue::Path);
    if (const std::optional<std::wstring> held = ReadPointerFile(path); held && EqualsNoCase(*held, name)) {
        OpenUnlessCurrent(*held, path);
        return true;
    }
    prompts_.Inform(NotFoundMessage(MacroCaption(name)));
    ForgetMacro(name);
    return false;
}

// Each tab that cannot be opened is removed, and the scratch macro can always be opened.
void Workspace::GoLoadTabs() {
    while (!tabs_.Names().empty()) {
        if (TryToOpen(tabs_.Names().front())) {
            return;
        }
    }
    TryToOpen(kScratchMacro);
}

void Workspace::FallBack() {
    if (IsScratch()) {
        onChange_(Change::Tabs);
    } else {
        GoLoadTabs();
    }
}

void Workspace::ForgetMacro(const std::wstring& name) {
    tabs_.Remove(name);
    RemoveFromRecent(name);
    std::ignore = RemoveFavorite(name);
    LoadFavorites();
}

void Workspace::RemoveFromRecent(const std::wstring& name) {
    recent_.Remove(name);
    onChange_(Change::Recent);
}

}  // namespace orvelta::editor
