#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "common/base/unique_handle.h"

// The agent is a DLL that a window hook carries into the driven program or the task bar, for what cannot be
// done from outside: Wine keeps menus private to their process, and only a thread itself knows when it has
// caught up with its queue. The driver and the agent talk through shared memory.
namespace orvelta::test::agent {

// Posted to the program's thread. Its two parameters name the Request.
inline UINT RequestMessage() {
    return RegisterWindowMessageW(L"OrveltaTestRequest");
}

inline std::wstring RequestName(WPARAM process, LPARAM serial) {
    return L"OrveltaTestRequest-" + std::to_wstring(process) + L'-' + std::to_wstring(serial);
}

enum class Task { CatchUp, ReplaceText, OpenMenuBar, OpenSubMenu, ReadPopupMenu, WatchTray };

struct MenuRecord {
    wchar_t text[MAX_PATH];
    UINT command;
    UINT type;
    UINT state;
    HMENU subMenu;
    RECT bounds;
};

struct Request {
    LPARAM serial;
    Task task;
    HWND window;
    HMENU menu;
    UINT menuPosition;
    wchar_t text[32768];

    std::atomic<bool> answered;
    bool caughtUp;
    UINT entryCount;
    MenuRecord entries[128];
};

// One call of Shell_NotifyIcon.
struct TrayRecord {
    DWORD action;
    HWND owner;
    DWORD process;
    UINT id;
    UINT flags;
    wchar_t tip[128];
    wchar_t balloonTitle[64];
    wchar_t balloonText[256];
};

struct TrayJournal {
    std::atomic<UINT> count;
    TrayRecord records[16384];
};

inline constexpr wchar_t kTrayJournalName[] = L"OrveltaTestTrayJournal";

// How many WM_HOTKEY messages one thread has taken from its queue, by the low byte of the hot key's id.
struct HotKeyJournal {
    std::atomic<UINT> counts[256];
};

inline std::wstring HotKeyJournalName(DWORD thread) {
    return L"OrveltaTestHotKeys-" + std::to_wstring(thread);
}

// A T in named shared memory, zeroed by whoever comes first.
template <typename T>
class Shared {
public:
    explicit Shared(const std::wstring& name)
        : mapping_(
              CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(T), name.c_str())),
          view_(MapViewOfFile(mapping_.Get(), FILE_MAP_WRITE, 0, 0, 0)) {}

    T& operator*() const { return *static_cast<T*>(view_.Get()); }
    T* operator->() const { return &**this; }

private:
    KernelHandle mapping_;
    UniqueHandle<void*, UnmapViewOfFile> view_;
};

}  // namespace orvelta::test::agent
