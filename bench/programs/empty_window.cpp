// The floor for start-up time and memory.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int) {
    const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                                .hInstance = instance,
                                .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                .lpszClassName = L"Empty"};
    RegisterClassW(&windowClass);
    CreateWindowW(windowClass.lpszClassName, L"Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                  nullptr, nullptr, instance, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    return 0;
}
