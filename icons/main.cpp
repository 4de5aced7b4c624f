// The icon programs exist to carry the pictures of the editor's item list. Started by hand, they say so.

#include <windows.h>

#include "common/base/unique_handle.h"
#include "common/ui/form_icon.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = DefWindowProcW,
        .hInstance = instance,
        .hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1)),
        .lpszClassName = L"Form1",
    };
    RegisterClassW(&windowClass);
    const orvelta::WindowHandle form(CreateWindowW(windowClass.lpszClassName, L"Orvelta", WS_OVERLAPPED, 0, 0,
                                                   0, 0, nullptr, nullptr, instance, nullptr));

    // ovpending has no such group and keeps the icon of its class.
    orvelta::ui::SetFormIcon(form.Get(), L"AAA", true);

    // Owned by the hidden window, the box would have no task bar button to find it by.
    MessageBoxW(nullptr, L"Orvelta's icon resource file only.", L"Orvelta", MB_ICONINFORMATION);
    return 0;
}
