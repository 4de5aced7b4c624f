#include "common/ui/system_folder_dialog.h"

#include <shlobj.h>
#include <shlwapi.h>
#include <shobjidl.h>

#include <vector>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/com_reference.h"
#include "common/system/files.h"
#include "common/system/named_system_folder.h"
#include "common/system/path_as_read.h"
#include "common/ui/com_apartment.h"
#include "common/ui/message_box.h"

namespace orvelta::ui {
namespace {

using ItemListHandle = UniqueHandle<PIDLIST_ABSOLUTE, ILFree>;

void FreeText(wchar_t* text) {
    CoTaskMemFree(text);
}
using ShellText = UniqueHandle<wchar_t*, FreeText>;

std::wstring PathOf(IShellItem* item) {
    ShellText path;
    if (!item || FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, path.Put())) || !path) {
        return {};
    }
    return path.Get();
}

// A COM object goes by its Release, never by a delete through its interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// An object of one interface that lives on the stack of the call that hands it out, and is taken back before
// that call ends, so that counting its references is of no use.
template <typename Interface, const IID& kInterfaceId>
class StackObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == kInterfaceId) {
            *object = static_cast<Interface*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

// The shell finds a folder by asking for it in the listing of the folder above, where an alias is not listed.
// Told beforehand that the path names a folder, it takes the path as it stands.
class KnownFolderData final : public StackObject<IFileSystemBindData, IID_IFileSystemBindData> {
public:
    KnownFolderData() { data_.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY; }

    HRESULT STDMETHODCALLTYPE SetFindData(const WIN32_FIND_DATAW* data) override {
        data_ = *data;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFindData(WIN32_FIND_DATAW* data) override {
        *data = data_;
        return S_OK;
    }

private:
    WIN32_FIND_DATAW data_{};
};

ComReference<IShellItem> FolderItem(const std::wstring& folder) {
    ComReference<IShellItem> item;
    if (ShownSystemFolderPath(folder) == folder) {
        SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_PPV_ARGS(item.Put()));
        return item;
    }
    const std::wstring alias = ShownSystemFolderPath(folder);
    KnownFolderData data;
    ComReference<IBindCtx> context;
    if (FAILED(CreateBindCtx(0, context.Put()))) {
        return item;
    }
    BIND_OPTS options{.cbStruct = sizeof options, .grfMode = STGM_CREATE};
    context.Get()->SetBindOptions(&options);
    auto* key = const_cast<LPOLESTR>(STR_FILE_SYS_BIND_DATA);
    if (SUCCEEDED(context.Get()->RegisterObjectParam(key, &data))) {
        SHCreateItemFromParsingName(alias.c_str(), context.Get(), IID_PPV_ARGS(item.Put()));
        context.Get()->RevokeObjectParam(key);
    }
    return item;
}

std::wstring FileNameOfResult(IFileDialog* dialog) {
    ComReference<IShellItem> result;
    return SUCCEEDED(dialog->GetResult(result.Put())) ? NamedSystemFolderPath(PathOf(result.Get())) : L"";
}

// Turns the dialog from the system folder to its alias, and does the checks that the dialog would do itself,
// which go through the shell and so do not find a file under the alias.
class SystemFolderEvents final : public StackObject<IFileDialogEvents, IID_IFileDialogEvents> {
public:
    SystemFolderEvents(DialogChoice choice, const FileDialog& dialog) : choice_(choice), dialog_(dialog) {}
    SystemFolderEvents(const SystemFolderEvents&) = delete;
    SystemFolderEvents& operator=(const SystemFolderEvents&) = delete;
    ~SystemFolderEvents() { StopTurning(); }

    // The dialog does not go to the system folder, whose files it would not find, but to its alias.
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog* dialog, IShellItem* folder) noexcept override {
        const std::wstring path = PathOf(folder);
        if (path.empty() || ShownSystemFolderPath(path) == path) {
            return S_OK;
        }
        // Not while the dialog is on its way.
        StopTurning();
        turn_ = {dialog, path};
        turning_ = this;
        timer_ = SetTimer(nullptr, 0, 0, TurnToAlias);
        return HRESULT_FROM_WIN32(ERROR_CANCELLED);
    }

    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog* dialog) noexcept override {
        const std::wstring path = FileNameOfResult(dialog);
        if (choice_ == DialogChoice::kFileToOpen && dialog_.mustExist && !FileExists(path)) {
            ApiMsgBox(Concat(Quoted(path), L" does not exist. Please, choose a file that exists!"),
                      MB_OK | MB_ICONWARNING, dialog_.title);
            return S_FALSE;
        }
        if (choice_ == DialogChoice::kFileToSave && FileExists(path)) {
            const int answer = ApiMsgBox(Concat(Quoted(path), L" already exists. Do you want to replace it?"),
                                         MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, dialog_.title);
            return answer == IDYES ? S_OK : S_FALSE;
        }
        return S_OK;
    }

    // As the other dialogs do, a folder that the user typed is taken out of the name box once the dialog has
    // gone there, so that what the user types next is not added to it.
    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* dialog) noexcept override {
        ComReference<IShellItem> folder;
        const std::wstring shown =
            SUCCEEDED(dialog->GetFolder(folder.Put())) ? NamedSystemFolderPath(PathOf(folder.Get())) : L"";
        ShellText name;
        if (!shown.empty() && SUCCEEDED(dialog->GetFileName(name.Put())) && name && *name.Get() &&
            EqualsNoCase(RemoveBackslash(FullPathAsRead(name.Get(), shown_)), RemoveBackslash(shown))) {
            dialog->SetFileName(L"");
        }
        shown_ = shown;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*,
                                               FDE_SHAREVIOLATION_RESPONSE*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override {
        return S_OK;
    }

private:
    struct Turn {
        IFileDialog* dialog = nullptr;
        std::wstring folder;
    };

    static void CALLBACK TurnToAlias(HWND, UINT, UINT_PTR, DWORD) noexcept {
        SystemFolderEvents* events = turning_;
        if (!events) {
            return;
        }
        const Turn turn = events->turn_;
        events->StopTurning();
        const ComReference<IShellItem> alias = FolderItem(turn.folder);
        ItemListHandle list;
        if (!alias || FAILED(SHGetIDListFromObject(alias.Get(), list.Put()))) {
            return;
        }
        // The dialog's own browser goes at once; a dialog that has none goes to a folder it is given.
        ComReference<IShellBrowser> browser;
        if (SUCCEEDED(
                IUnknown_QueryService(turn.dialog, SID_STopLevelBrowser, IID_PPV_ARGS(browser.Put())))) {
            browser.Get()->BrowseObject(list.Get(), SBSP_ABSOLUTE | SBSP_SAMEBROWSER);
        } else {
            turn.dialog->SetFolder(alias.Get());
        }
    }

    void StopTurning() {
        if (timer_) {
            KillTimer(nullptr, timer_);
            timer_ = 0;
        }
        if (turning_ == this) {
            turning_ = nullptr;
        }
    }

    // A timer without a window names no object, so the dialog that is shown on this thread is kept here.
    static thread_local SystemFolderEvents* turning_;

    DialogChoice choice_;
    const FileDialog& dialog_;
    // By the system folder's own name.
    std::wstring shown_;
    Turn turn_;
    UINT_PTR timer_ = 0;
};

#pragma GCC diagnostic pop

thread_local SystemFolderEvents* SystemFolderEvents::turning_ = nullptr;

// Descriptions and patterns in turn, as the dialog takes them.
class FileTypes {
public:
    explicit FileTypes(std::wstring_view filter) : parts_(Split(ToApiFilter(filter), {L"\0", 1})) {
        for (size_t i = 0; i + 1 < parts_.size() && !parts_[i].empty(); i += 2) {
            types_.push_back({parts_[i].c_str(), parts_[i + 1].c_str()});
        }
    }

    void GiveTo(IFileDialog* dialog) const {
        if (!types_.empty()) {
            dialog->SetFileTypes(static_cast<UINT>(types_.size()), types_.data());
            dialog->SetFileTypeIndex(1);
        }
    }

private:
    TextList parts_;
    std::vector<COMDLG_FILTERSPEC> types_;
};

}  // namespace

std::optional<std::wstring> AskShowingTheRealSystemFolder(HWND owner, DialogChoice choice,
                                                          const FileDialog& dialog) {
    const ComApartment apartment;
    ComReference<IFileDialog> shown;
    const CLSID kind = choice == DialogChoice::kFileToSave ? CLSID_FileSaveDialog : CLSID_FileOpenDialog;
    if (FAILED(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(shown.Put())))) {
        return std::nullopt;
    }
    IFileDialog* const asking = shown.Get();
    FILEOPENDIALOGOPTIONS options = 0;
    asking->GetOptions(&options);
    // The events check what these would, since the shell does not find the files under the alias.
    options &= ~(FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST | FOS_OVERWRITEPROMPT | FOS_CREATEPROMPT);
    // The folder that a program is in cannot be deleted or renamed by a macro.
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
    if (choice == DialogChoice::kFolder) {
        options |= FOS_PICKFOLDERS;
    }
    asking->SetOptions(options);
    if (!dialog.title.empty()) {
        asking->SetTitle(dialog.title.c_str());
    }
    const FileTypes types(dialog.filter);
    if (choice != DialogChoice::kFolder) {
        types.GiveTo(asking);
        const std::wstring extension = Trim(dialog.defaultExtension, L".");
        if (!extension.empty()) {
            asking->SetDefaultExtension(extension.c_str());
        }
    }
    if (!dialog.initialFolder.empty()) {
        if (const ComReference<IShellItem> folder = FolderItem(dialog.initialFolder)) {
            asking->SetFolder(folder.Get());
        }
    }

    SystemFolderEvents events(choice, dialog);
    DWORD cookie = 0;
    const bool advised = SUCCEEDED(asking->Advise(&events, &cookie));
    const bool chosen = SUCCEEDED(asking->Show(owner));
    if (advised) {
        asking->Unadvise(cookie);
    }
    std::wstring path = chosen ? FileNameOfResult(asking) : L"";
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace orvelta::ui
