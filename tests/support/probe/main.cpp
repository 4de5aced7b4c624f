#include <windows.h>

#include <algorithm>
#include <string>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/system/sized_text.h"
#include "tests/support/input.h"
#include "tests/support/probe/records.h"

namespace orvelta::test::probe {
namespace {

Settings settings;
HWND textBox;
HWND button;

constexpr int kButtonId = 1;
constexpr SIZE kButtonSize{120, 32};

// Several instances share the file. Of twenty that start together, two have been seen under Wine to leave one
// record where each had written its own in full, so each appends under a lock. Its byte lies far beyond any
// record, where no reader meets it.
void Record(Event event, std::wstring_view text = {}) {
    event.textLength = static_cast<UINT>(text.size());
    std::string bytes(reinterpret_cast<const char*>(&event), sizeof event);
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));

    const KernelHandle file(CreateFileW((GetProgramPath() + kEventsSuffix).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0,
                                        nullptr));
    OVERLAPPED lock{.OffsetHigh = 0x40000000};
    if (!file || !LockFileEx(file.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &lock)) {
        return;
    }
    DWORD written = 0;
    if (SetFilePointerEx(file.Get(), {}, nullptr, FILE_END)) {
        WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    UnlockFileEx(file.Get(), 0, 1, 0, &lock);
}

void RecordStart() {
    STARTUPINFOW startup;
    GetStartupInfoW(&startup);
    const UINT showState = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT;
    const std::wstring folder =
        ReadSizedText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
    Record({EventKind::Started, showState}, Concat(folder, L'\n', GetCommandLineW()));
}

void RecordText() {
    std::wstring text(GetWindowTextLengthW(textBox) + 1, L'\0');
    text.resize(GetWindowTextW(textBox, text.data(), static_cast<int>(text.size())));
    Record({EventKind::TextChanged}, text);
}

void RecordKey(UINT key) {
    UINT modifiers = 0;
    for (const ModifierKey& modifier : kModifierKeys) {
        if (key == modifier.key) {
            return;
        }
        modifiers |= GetKeyState(static_cast<int>(modifier.key)) < 0 ? modifier.flag : 0;
    }
    Record({EventKind::KeyPressed, key, modifiers});
}

void RecordInput(const MSG& message) {
    constexpr std::pair<UINT, Mouse> kClicks[] = {
        {WM_LBUTTONDOWN, Mouse::Left},   {WM_LBUTTONDBLCLK, Mouse::Double},
        {WM_RBUTTONDOWN, Mouse::Right},  {WM_RBUTTONDBLCLK, Mouse::Right},
        {WM_MBUTTONDOWN, Mouse::Middle}, {WM_MBUTTONDBLCLK, Mouse::Middle}};
    for (const auto& [id, click] : kClicks) {
        if (message.message == id) {
            Record({.kind = EventKind::Clicked, .code = static_cast<UINT>(click), .position = message.pt});
        }
    }
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        RecordKey(static_cast<UINT>(message.wParam));
    }
}

LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            textBox = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                                    0, 0, window, nullptr, nullptr, nullptr);
            if (settings.button[0]) {
                button = CreateWindowW(L"Button", settings.button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0,
                                       0, kButtonSize.cx, kButtonSize.cy, window,
                                       reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr);
            }
            return 0;
        case WM_SIZE: {
            const int top = button ? kButtonSize.cy : 0;
            MoveWindow(textBox, 0, top, LOWORD(lParam), HIWORD(lParam) - top, TRUE);
            return 0;
        }
        case WM_SETFOCUS:
            SetFocus(textBox);
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) {
                RecordText();
            } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kButtonId) {
                Record({EventKind::ButtonPressed});
            }
            return 0;
        case WM_SYSCOMMAND:
            // An open system menu would swallow the keys that follow.
            return wParam == SC_KEYMENU ? 0 : DefWindowProcW(window, message, wParam, lParam);
        case WM_CLOSE:
            Record({EventKind::AskedToClose});
            if (!settings.refusesToClose) {
                PostQuitMessage(0);
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RunWindow(HINSTANCE instance, int showState) {
    const WNDCLASSW windowClass{.lpfnWndProc = HandleMessage,
                                .hInstance = instance,
                                .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                .lpszClassName = L"Probe"};
    RegisterClassW(&windowClass);
    const WindowHandle window(CreateWindowW(L"Probe", settings.title, WS_OVERLAPPEDWINDOW, 100, 100, 480, 320,
                                            nullptr, nullptr, instance, nullptr));
    ShowWindow(window.Get(), showState);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        RecordInput(message);
        // So would the text box's own menu.
        if (message.message != WM_RBUTTONUP) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

int Run(HINSTANCE instance, int showState) {
    if (const auto bytes = ReadFileBytes(GetProgramPath() + kSettingsSuffix)) {
        bytes->copy(reinterpret_cast<char*>(&settings), sizeof settings);
    }
    RecordStart();
    if (settings.title[0]) {
        RunWindow(instance, showState);
    }
    return settings.exitCode;
}

}  // namespace
}  // namespace orvelta::test::probe

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int showState) {
    return orvelta::test::probe::Run(instance, showState);
}
