#include "tests/support/shortcut_file.h"

#include <windows.h>

#include <shobjidl.h>

#include "common/system/com_reference.h"
#include "tests/support/wait.h"

namespace orvelta::test {

void WriteShortcut(const std::wstring& path, const std::wstring& target, const std::wstring& arguments) {
    const HRESULT entered = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ComReference<IShellLinkW> link;
    ComReference<IPersistFile> file;
    const bool written = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                                    IID_PPV_ARGS(link.Put()))) &&
                         SUCCEEDED(link.Get()->SetPath(target.c_str())) &&
                         SUCCEEDED(link.Get()->SetArguments(arguments.c_str())) &&
                         SUCCEEDED(link.Get()->QueryInterface(IID_PPV_ARGS(file.Put()))) &&
                         SUCCEEDED(file.Get()->Save(path.c_str(), TRUE));
    file.Reset();
    link.Reset();
    if (SUCCEEDED(entered)) {
        CoUninitialize();
    }
    if (!written) {
        Fail(L"Cannot write the shortcut " + path);
    }
}

}  // namespace orvelta::test
