#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <iterator>

#include "tests/support/agent/protocol.h"

namespace orvelta::test::agent {
namespace {

// How Wine's Shell_NotifyIcon begins its WM_COPYDATA to the task bar.
struct NotifyIconData {
    LONG owner;
    UINT id;
    UINT flags;
    UINT callbackMessage;
    wchar_t tip[128];
    DWORD state;
    DWORD stateMask;
    wchar_t balloonText[256];
    UINT timeout;
    wchar_t balloonTitle[64];
};

// Wine would otherwise load and unload this DLL for every message.
void StayLoaded() {
    static HMODULE self = nullptr;
    if (!self) {
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                           reinterpret_cast<LPCWSTR>(&self), &self);
    }
}

void DescribeMenu(HMENU menu, Request& request) {
    request.entryCount = std::clamp<int>(GetMenuItemCount(menu), 0, std::size(request.entries));
    for (UINT position = 0; position < request.entryCount; ++position) {
        MenuRecord& entry = request.entries[position];
        MENUITEMINFOW info{.cbSize = sizeof info,
                           .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING,
                           .dwTypeData = entry.text,
                           .cch = MAX_PATH};
        GetMenuItemInfoW(menu, position, TRUE, &info);
        entry.command = info.wID;
        entry.type = info.fType;
        entry.state = info.fState;
        entry.subMenu = info.hSubMenu;
        GetMenuItemRect(request.window, menu, position, &entry.bounds);
    }
}

void RecordTrayCall(const COPYDATASTRUCT& call) {
    const Shared<TrayJournal> journal(kTrayJournalName);
    if (call.cbData < sizeof(NotifyIconData) || journal->count == std::size(journal->records)) {
        return;
    }
    const auto& data = *static_cast<const NotifyIconData*>(call.lpData);
    TrayRecord& record = journal->records[journal->count];
    record = {.action = static_cast<DWORD>(call.dwData),
              .owner = static_cast<HWND>(LongToHandle(data.owner)),
              .id = data.id,
              .flags = data.flags};
    GetWindowThreadProcessId(record.owner, &record.process);
    std::ranges::copy(data.tip, record.tip);
    std::ranges::copy(data.balloonTitle, record.balloonTitle);
    std::ranges::copy(data.balloonText, record.balloonText);
    ++journal->count;
}

WNDPROC taskBarProcedure;

LRESULT CALLBACK ListenIn(HWND taskBar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        RecordTrayCall(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    }
    return CallWindowProcW(taskBarProcedure, taskBar, message, wParam, lParam);
}

void WatchTray(HWND taskBar) {
    if (!taskBarProcedure) {
        taskBarProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(taskBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListenIn)));
    }
}

void Serve(Request& request) {
    switch (request.task) {
        case Task::CatchUp:
            // Posted messages, such as this request, overtake real keys and clicks.
            request.caughtUp = HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON | QS_POSTMESSAGE)) == 0;
            break;
        case Task::ReplaceText:
            // Beforehand, since the program may answer the change with a modal box.
            request.answered = true;
            SetFocus(request.window);
            SendMessageW(request.window, EM_SETSEL, 0, -1);
            SendMessageW(request.window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(request.text));
            return;
        case Task::OpenMenuBar:
            SendMessageW(request.window, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(request.window)), 0);
            DescribeMenu(GetMenu(request.window), request);
            break;
        case Task::OpenSubMenu:
            SendMessageW(request.window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(request.menu),
                         request.menuPosition);
            DescribeMenu(request.menu, request);
            break;
        case Task::ReadPopupMenu:
            DescribeMenu(request.menu, request);
            break;
        case Task::WatchTray:
            WatchTray(request.window);
            break;
    }
    request.answered = true;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ServeRequests(int code, WPARAM removal, LPARAM data) {
    StayLoaded();
    auto& message = *reinterpret_cast<MSG*>(data);
    if (code == HC_ACTION && (removal & PM_REMOVE) && message.message == RequestMessage()) {
        message.message = WM_NULL;
        const Shared<Request> request(RequestName(message.wParam, message.lParam));
        Serve(*request);
    }
    return CallNextHookEx(nullptr, code, removal, data);
}

// Stays hooked for as long as the driver counts: a program's keys come whenever the user presses them.
extern "C" __declspec(dllexport) LRESULT CALLBACK CountHotKeys(int code, WPARAM removal, LPARAM data) {
    StayLoaded();
    const auto& message = *reinterpret_cast<const MSG*>(data);
    if (code == HC_ACTION && (removal & PM_REMOVE) && message.message == WM_HOTKEY) {
        static const Shared<HotKeyJournal> journal(HotKeyJournalName(GetCurrentThreadId()));
        ++journal->counts[LOBYTE(message.wParam)];
    }
    return CallNextHookEx(nullptr, code, removal, data);
}

}  // namespace orvelta::test::agent
