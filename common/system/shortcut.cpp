#include "common/system/shortcut.h"

#include <windows.h>

#include <shobjidl.h>

#include "common/system/com_reference.h"

namespace orvelta {

std::optional<ShortcutTarget> ReadShortcut(const std::wstring& path) {
    ComReference<IShellLinkW> link;
    ComReference<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.Put()))) ||
        FAILED(link.Get()->QueryInterface(IID_PPV_ARGS(file.Put()))) ||
        FAILED(file.Get()->Load(path.c_str(), STGM_READ))) {
        return std::nullopt;
    }
    // The buffers' sizes are those that the interface allows.
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    if (link.Get()->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK || !*target) {
        return std::nullopt;
    }
    if (FAILED(link.Get()->GetWorkingDirectory(folder, MAX_PATH))) {
        *folder = L'\0';
    }
    return ShortcutTarget{target, folder};
}

}  // namespace orvelta
